// A generic event is a top-level data property, which the framework samples by itself.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Hox {

// The members of a schema's "properties", in ascending order.
std::vector<std::string> GetSchemaPropertyNames(const nlohmann::json& schema);
std::map<std::string, nlohmann::json> FlattenSchemaProperties(const nlohmann::json& schema);

// The event schema with an event added for each data property that it doesn't name yet, and the
// names of the added events.
std::pair<nlohmann::json, std::vector<std::string>> BuildGenericEventSchema(
    const nlohmann::json& dataSchema, const nlohmann::json& eventSchema);

// The capabilities document with a complete record for each event. What is present stays.
nlohmann::json CompleteCapabilities(const nlohmann::json& eventSchema, nlohmann::json capabilities);

}  // namespace Hox
