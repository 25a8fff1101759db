#pragma once

#include <windows.h>

#include <string>

#include "framework/unique_handle.h"

namespace Hox {

using ModuleHandle = UniqueHandle<HMODULE, FreeLibrary>;

// A new reference that keeps this module loaded; null on failure.
ModuleHandle ReferenceThisModule();

// The full path of this module's file, in UTF-8. Raises HoxException when it can't be read.
std::string GetModulePath();

// A text of a file's version resource, from the first translation that has it; otherwise empty.
std::string GetVersionString(const std::string& path, const std::string& key);

}  // namespace Hox
