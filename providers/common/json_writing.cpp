#include "providers/common/json_writing.h"

#include <nlohmann/json.hpp>

#include "providers/common/collector_status.h"
#include "providers/common/string_utils.h"

namespace Hox {

void SetStringOrNull(nlohmann::json& target, const std::string& value) {
    target = IsAvailable(value) ? nlohmann::json(value) : nullptr;
}

std::string JoinAvailable(std::span<const std::string> names) {
    std::string joined;
    for (const std::string& name : names) {
        if (!IsAvailable(name)) continue;
        if (!joined.empty()) joined += ';';
        joined += name;
    }
    return joined;
}

nlohmann::json SplitToArray(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    Split(text, delimiter, pieces);
    return pieces;
}

}  // namespace Hox
