// What the providers' JSON writers share.
#pragma once

#include <span>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Hox {

// Null when the value is empty or "NA".
void SetStringOrNull(nlohmann::json& target, const std::string& value);

// The names that are neither empty nor "NA", joined by ";".
std::string JoinAvailable(std::span<const std::string> names);

// An array of the text's pieces, unchanged.
nlohmann::json SplitToArray(const std::string& text, char delimiter);

}  // namespace Hox
