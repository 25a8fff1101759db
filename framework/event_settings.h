#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Hox {

// Parses an event_settings document; the text "null" stands for one with an empty body.
nlohmann::json ParseEventSettings(const std::string& text);

// The settings' body with its intervals and thresholds made 32-bit integers and held to the bounds
// of the event's capability record. An event without a record has no bounds.
nlohmann::json ClampEventSettings(const std::string& event, nlohmann::json body,
                                  const nlohmann::json& capabilities);

}  // namespace Hox
