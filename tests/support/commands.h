#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/provider_interface.h"

namespace Hox::Test {

using Texts = std::vector<std::string>;

inline constexpr char kCollectCommand[] = R"({"command": "collect_data"})";
inline constexpr char kStatusCommand[] = R"({"command": "status"})";

// The answer's data; null when it has none.
inline nlohmann::json Collect(IProvider& provider, const Texts& manufacturers = {},
                              const Texts& blocked = {}) {
    nlohmann::json command = nlohmann::json::parse(kCollectCommand);
    command["parameters"]["manufacturer.collect"] = manufacturers;
    command["parameters"]["blocked"]["properties"] = blocked;
    return nlohmann::json::parse(provider.ExecuteCommand("", command.dump()))["result"]["_data"];
}

// Each item as "<type> <code> <summary>".
inline Texts Status(IProvider& provider) {
    const auto answer = nlohmann::json::parse(provider.ExecuteCommand("", kStatusCommand));
    Texts items;
    for (const auto& item : answer.at("result").at("_status")) {
        items.push_back(item.at("type").get<std::string>() + " " + item.at("code").dump() + " " +
                        item.at("summary").get<std::string>());
    }
    return items;
}

inline std::string InfoItem(const std::string& text) {
    return "INFO 705 Provider Info '" + text + "'.";
}

inline std::string ErrorItem(const std::string& text) {
    return "ERROR 702 Exception '" + text + "'.";
}

// One member of every record.
inline nlohmann::json Column(const nlohmann::json& records, const char* key) {
    auto values = nlohmann::json::array();
    for (const auto& record : records) values.push_back(record.at(key));
    return values;
}

}  // namespace Hox::Test
