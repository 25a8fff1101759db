#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Hox {

inline const nlohmann::json kNullJson;

// Parses a text from outside. Copying or writing a value recurses, so one nested deeply enough to
// overflow the host's stack raises InvalidArgumentException.
nlohmann::json ParseDocument(const std::string& text);

// An object's member; null when it is missing or the value is no object.
inline const nlohmann::json& MemberOrNull(const nlohmann::json& value, const std::string& name) {
    const auto member = value.find(name);
    return member == value.end() ? kNullJson : *member;
}

// Compact text in which invalid UTF-8 becomes U+FFFD, where dump() would raise.
inline std::string DumpReplacing(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Hox
