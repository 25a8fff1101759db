// The Windows calls that a collection can't do without, and nothing else: no conversion, clean-up
// or JSON. Each returns how much it read, so that the caller can tell that the work was done.
#pragma once

#include <cstddef>
#include <string>

namespace Hox::Bench {

// The number of entries with a display name.
std::size_t ReadUninstallEntries();

// The number of services whose image has a version resource.
std::size_t ReadServices();

// The number of bytes hashed.
std::size_t HashFile(const std::wstring& path);

}  // namespace Hox::Bench
