#include "framework/json_helpers.h"

#include "framework/exceptions.h"

namespace Hox {
namespace {

constexpr int kMaxDepth = 128;

bool NestsDeeperThan(const nlohmann::json& value, int depth) {
    if (!value.is_structured()) return false;
    if (depth == 0) return true;
    for (const nlohmann::json& child : value) {
        if (NestsDeeperThan(child, depth - 1)) return true;
    }
    return false;
}

}  // namespace

nlohmann::json ParseDocument(const std::string& text) {
    nlohmann::json document = nlohmann::json::parse(text);
    if (NestsDeeperThan(document, kMaxDepth)) {
        throw InvalidArgumentException("JSON text is nested too deeply", kInvalidArgumentCode);
    }
    return document;
}

}  // namespace Hox
