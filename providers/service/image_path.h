#pragma once

#include <string>

namespace Hox {

// The file that a service's ImagePath command line starts, without quotes and arguments and with
// the Windows folder filled in. Empty when it names no ".sys" or ".exe" file.
std::string NormalizeImagePath(const std::string& imagePath, const std::string& systemRoot);

}  // namespace Hox
