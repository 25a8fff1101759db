#include "framework/provider_base.h"

#include <cstring>
#include <sstream>

#include "framework/child_nodes.h"
#include "framework/exceptions.h"
#include "framework/json_helpers.h"
#include "framework/module_exports.h"
#include "framework/schemas/json_validator.h"

namespace Hox {
namespace {

using nlohmann::json;

[[noreturn]] void RaiseInvalidPath(const std::string& path) {
    throw InvalidArgumentException("Invalid path: " + path, kInvalidArgumentCode);
}

// A final "." ends the last segment and adds no empty one.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> segments;
    std::istringstream stream(path);
    for (std::string segment; std::getline(stream, segment, '.');) segments.push_back(segment);
    return segments;
}

json& ResolvePath(json& document, const std::string& path) {
    if (path.starts_with('/')) RaiseInvalidPath(path);
    std::string pointer;
    for (const std::string& segment : SplitPath(path)) pointer += '/' + segment;
    try {
        return document.at(json::json_pointer(pointer));
    } catch (const json::exception&) {
        RaiseInvalidPath(path);
    }
}

template <typename Operation>
MarshalResult Marshal(char* buffer, std::uint32_t* size, Operation operation) {
    if (!buffer || !size) return MarshalResult::NullPointer;
    const std::string text = operation();
    const bool fits = text.size() < *size;
    *size = static_cast<std::uint32_t>(text.size() + 1);
    if (!fits) return MarshalResult::BufferTooSmall;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return MarshalResult::Copied;
}

}  // namespace

ProviderBase::ProviderBase(std::unique_ptr<ProviderDelegate> delegate)
    : delegate_(std::move(delegate)) {
    if (!delegate_) {
        throw FrameworkException("Framework internal error: Null delegate", kFrameworkErrorCode);
    }
    CreateChildNodes(delegate_->GetFramework(), delegate_->GetConfig());
}

ProviderBase::~ProviderBase() {
    delegate_->EndSampling();
}

std::uint32_t ProviderBase::AddRef() {
    return static_cast<std::uint32_t>(++references_);
}

std::uint32_t ProviderBase::Release() {
    std::uint64_t before = references_;
    while (!references_.compare_exchange_weak(before, before == 1 ? kBeingDestroyed : before - 1)) {
    }
    if (before == 1) delete this;
    return static_cast<std::uint32_t>(before - 1);
}

std::string ProviderBase::GetModuleProperties() {
    const json properties = json::parse(GetDllProperties());
    JsonValidator().Validate(properties);
    return properties.dump(4);
}

std::string ProviderBase::GetData(const std::string& path) {
    // Hosts may rely on this order: a path into a document that was never collected is refused.
    RequirePath(path);
    delegate_->RefreshData(path);

    const LockedDocument document = delegate_->GetDataDocument();
    if (!document->empty()) ValidateAgainstSchema(SchemaKind::Data, *document);
    return ResolvePath(*document, path).dump();
}

std::string ProviderBase::GetSchema(const std::string& path, SchemaKind kind) {
    if (!path.empty()) throw ProviderException("Unknown path: " + path, kProviderErrorCode);
    return delegate_->GetSchemaForKind(kind).dump();
}

std::string ProviderBase::GetPathInfo(const std::string& path) {
    const LockedDocument document = delegate_->GetDataDocument();
    const json& node = ResolvePath(*document, path);
    json members;
    if (node.is_object()) {
        for (const auto& [name, value] : node.items()) {
            members.push_back(json::object({{name, value.type_name()}}));
        }
    }
    return members.dump();
}

std::string ProviderBase::ExecuteCommand(const std::string& path, const std::string& command) {
    RequirePath(path);
    ValidateAgainstSchema(SchemaKind::Command, command);
    std::string answer = delegate_->ExecuteCommand(path, command);
    ValidateAgainstSchema(SchemaKind::Result, answer);
    return answer;
}

template <typename Value>
void ProviderBase::SetCheckedValue(const std::string& path, const Value& value) {
    if (path.empty()) RaiseInvalidPath("<null>");
    json changed = *delegate_->GetDataDocument();
    ResolvePath(changed, path) = value;
    ValidateAgainstSchema(SchemaKind::Data, changed);

    delegate_->SetValue(path, value);
    ValidateAgainstSchema(SchemaKind::Data, *delegate_->GetDataDocument());
}

void ProviderBase::SetValue(const std::string& path, const char* value) {
    SetCheckedValue(path, value);
}

void ProviderBase::SetValue(const std::string& path, const std::string& value) {
    SetCheckedValue(path, value);
}

void ProviderBase::SetValue(const std::string& path, double value) {
    SetCheckedValue(path, value);
}

void ProviderBase::SetValue(const std::string& path, std::int64_t value) {
    SetCheckedValue(path, value);
}

void ProviderBase::SetValue(const std::string& path, bool value) {
    SetCheckedValue(path, value);
}

void ProviderBase::RegisterForEvent(const std::string& event, void*, void*,
                                    const std::string& settings) {
    if (!IsEventKnown(event)) {
        throw ProviderException(
            "Failed to register for event. Event is unknown in provider event schema",
            kProviderErrorCode);
    }
    delegate_->RegisterForEvent(event, settings);
}

void ProviderBase::UnregisterForEvent(const std::string& event) {
    if (!IsEventKnown(event)) {
        throw ProviderException("Failed to unregister for event.", kProviderErrorCode);
    }
    delegate_->UnregisterForEvent(event);
}

void ProviderBase::PassThrough(void* arguments) {
    delegate_->OnPassThrough(arguments);
}

MarshalResult ProviderBase::GetModulePropertiesMarshaled(void*, char* buffer, std::uint32_t* size) {
    return Marshal(buffer, size, [&] { return GetModuleProperties(); });
}

MarshalResult ProviderBase::GetDataMarshaled(const std::string& path, char* buffer,
                                             std::uint32_t* size) {
    return Marshal(buffer, size, [&] { return GetData(path); });
}

MarshalResult ProviderBase::GetSchemaMarshaled(const std::string& path, SchemaKind kind,
                                               char* buffer, std::uint32_t* size) {
    return Marshal(buffer, size, [&] { return GetSchema(path, kind); });
}

MarshalResult ProviderBase::GetPathInfoMarshaled(const std::string& path, char* buffer,
                                                 std::uint32_t* size) {
    return Marshal(buffer, size, [&] { return GetPathInfo(path); });
}

MarshalResult ProviderBase::ExecuteCommandMarshaled(const std::string& path,
                                                    const std::string& command, char* buffer,
                                                    std::uint32_t* size) {
    return Marshal(buffer, size, [&] { return ExecuteCommand(path, command); });
}

void ProviderBase::RequirePath(const std::string& path) {
    // The empty path always exists, so it needn't wait for a running refresh.
    if (!path.empty()) ResolvePath(*delegate_->GetDataDocument(), path);
}

bool ProviderBase::IsEventKnown(const std::string& event) const {
    const std::vector<std::string> segments = SplitPath(event);
    if (segments.empty()) return false;

    // The walk adds the levels that it misses, hence the copy.
    json schema = delegate_->GetSchemaForKind(SchemaKind::Event);
    json* node = &schema;
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        node = &(*node)["properties"][segments[i]];
        if (node->is_null()) return false;
    }
    return (*node)["properties"].contains(segments.back());
}

void ProviderBase::ValidateAgainstSchema(SchemaKind kind, const json& instance) const {
    try {
        ValidateInstance(delegate_->GetSchemaForKind(kind), instance);
    } catch (const std::invalid_argument& error) {
        const std::string subject = kind == SchemaKind::Data      ? "data: "
                                    : kind == SchemaKind::Command ? "command: "
                                                                  : "result: ";
        RaiseValidationFailure(subject + error.what());
    }
}

void ProviderBase::ValidateAgainstSchema(SchemaKind kind, const std::string& text) const {
    ValidateAgainstSchema(kind, ParseDocument(text));
}

}  // namespace Hox
