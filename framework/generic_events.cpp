#include "framework/generic_events.h"

#include <algorithm>

#include "framework/json_helpers.h"
#include "framework/schemas/generic_event.json.h"

namespace Hox {
namespace {

using nlohmann::json;

constexpr char DefaultPropertyCapabilities[] = R"({
    "SamplingIntervalMin": 1000, "SamplingIntervalMax": null,
    "UpperThresholdMin": null, "UpperThresholdMax": null,
    "LowerThresholdMin": null, "LowerThresholdMax": null,
    "RelativeThresholdMin": null, "RelativeThresholdMax": null,
    "Roles": ["Public", "Elevated"]
})";

}  // namespace

std::vector<std::string> GetSchemaPropertyNames(const json& schema) {
    std::vector<std::string> names;
    for (const auto& property : FlattenSchemaProperties(schema)) names.push_back(property.first);
    return names;
}

std::map<std::string, json> FlattenSchemaProperties(const json& schema) {
    const json& properties = MemberOrNull(schema, "properties");
    if (!properties.is_object()) return {};
    return properties.get<std::map<std::string, json>>();
}

std::pair<json, std::vector<std::string>> BuildGenericEventSchema(const json& dataSchema,
                                                                  const json& eventSchema) {
    const std::vector<std::string> declared = GetSchemaPropertyNames(eventSchema);
    const json eventTemplate = json::parse(GenericEventSchemaTemplate);
    json extended = eventSchema;
    std::vector<std::string> added;
    for (const auto& [name, propertySchema] : FlattenSchemaProperties(dataSchema)) {
        if (std::ranges::binary_search(declared, name)) continue;
        json& event = extended["properties"][name] = eventTemplate;
        event["properties"]["CurrentValue"] = propertySchema;
        added.push_back(name);
    }
    return {std::move(extended), std::move(added)};
}

json CompleteCapabilities(const json& eventSchema, json capabilities) {
    const json defaults = json::parse(DefaultPropertyCapabilities);
    for (const std::string& event : GetSchemaPropertyNames(eventSchema)) {
        json& record = capabilities["body"]["PropertyCapabilities"][event];
        for (const auto& [key, value] : defaults.items()) {
            if (!record.contains(key)) record[key] = value;
        }
    }
    return capabilities;
}

}  // namespace Hox
