#pragma once

#include <string>
#include <string_view>

namespace Hox {

// The file that a service's ImagePath command line starts, without quotes and arguments and with
// the Windows folder filled in. Empty when it names no ".sys" or ".exe" file.
std::string NormalizeImagePath(const std::string& imagePath, const std::string& systemRoot);

// Whether the path starts with a drive and "\", or with a share.
bool IsFullPath(std::string_view path);

}  // namespace Hox
