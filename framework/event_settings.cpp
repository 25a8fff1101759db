#include "framework/event_settings.h"

#include <algorithm>
#include <limits>

#include "framework/json_helpers.h"

namespace Hox {
namespace {

using nlohmann::json;

constexpr char DefaultEventSettings[] =
    R"({"schema_type": "event_settings", "schema_revision": 1, "body": {}})";

struct BoundedSetting {
    const char* trigger;
    const char* name;
    const char* lowerBound;
    const char* upperBound;
};

constexpr BoundedSetting kBoundedSettings[] = {
    {"TriggerSampling", "SamplingInterval", "SamplingIntervalMin", "SamplingIntervalMax"},
    {"TriggerThreshold", "SamplingInterval", "SamplingIntervalMin", "SamplingIntervalMax"},
    {"TriggerThreshold", "UpperThreshold", "UpperThresholdMin", "UpperThresholdMax"},
    {"TriggerThreshold", "LowerThreshold", "LowerThresholdMin", "LowerThresholdMax"},
    {"TriggerThreshold", "RelativeThreshold", "RelativeThresholdMin", "RelativeThresholdMax"},
};

std::int32_t ToSaturatedInt32(const json& value) {
    // The library converts a boolean and refuses every other type.
    if (!value.is_number()) return value.get<std::int32_t>();
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(
        std::clamp<double>(value.get<double>(), Limits::min(), Limits::max()));
}

}  // namespace

json ParseEventSettings(const std::string& text) {
    json settings = ParseDocument(text);
    if (settings.is_null()) return json::parse(DefaultEventSettings);
    return settings;
}

json ClampEventSettings(const std::string& event, json body, const json& capabilities) {
    const json& record = MemberOrNull(
        MemberOrNull(MemberOrNull(capabilities, "body"), "PropertyCapabilities"), event);
    for (const BoundedSetting& setting : kBoundedSettings) {
        if (!MemberOrNull(body, setting.trigger).contains(setting.name)) continue;
        json& target = body[setting.trigger][setting.name];
        std::int32_t value = ToSaturatedInt32(target);
        if (const json& lower = MemberOrNull(record, setting.lowerBound); !lower.is_null()) {
            value = std::max(value, ToSaturatedInt32(lower));
        }
        // Applied last, so it wins when the bounds cross.
        if (const json& upper = MemberOrNull(record, setting.upperBound); !upper.is_null()) {
            value = std::min(value, ToSaturatedInt32(upper));
        }
        target = value;
    }
    return body;
}

}  // namespace Hox
