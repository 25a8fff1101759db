#include "framework/provider_delegate.h"

#include <algorithm>
#include <chrono>

#include "framework/event_settings.h"
#include "framework/exceptions.h"
#include "framework/generic_events.h"
#include "framework/json_helpers.h"
#include "framework/sampler_set.h"
#include "framework/schemas/json_validator.h"
#include "framework/schemas/schema_registry.h"

namespace Hox {
namespace {

using nlohmann::json;

constexpr char DefaultCapabilitiesDocument[] = R"({
    "schema_type": "provider_capabilities",
    "schema_revision": 1,
    "body": {"PropertyCapabilities": {}}
})";

[[noreturn]] void RaiseUnsupported(const std::string& path, const char* method) {
    throw ProviderException("Unsupported method by provider: " + path + " :: " + method,
                            kProviderErrorCode);
}

}  // namespace

ProviderDelegate::ProviderDelegate(IFramework* framework, const ProviderSchemaMap& schemas,
                                   const std::string& config, const std::string& capabilities)
    : framework_(framework),
      config_(ParseDocument(config)),
      capabilities_(json::parse(capabilities)),
      samplingThreads_(std::make_shared<SamplerSet>()) {
    if (!framework_) throw ProviderException("Framework pointer is null", kProviderErrorCode);

    if (capabilities_.empty()) capabilities_ = json::parse(DefaultCapabilitiesDocument);
    ValidateCapabilities();

    for (const auto& [kind, text] : schemas) UpdateSchema(kind, text);
    for (const auto& [kind, name] : SchemaKindNames) schemas_.try_emplace(kind, EmptyObjectSchema);

    if (!config_.contains("init")) config_["init"] = json::object();
    ValidateInit();
}

ProviderDelegate::~ProviderDelegate() {
    EndSampling();
}

void ProviderDelegate::ValidateCapabilities() {
    try {
        JsonValidator().Validate(capabilities_);
    } catch (const JsonException& error) {
        RaiseValidationFailure("Provider capabilities for " + framework_->GetInstanceName() +
                               " : " + error.what());
    }
}

void ProviderDelegate::ValidateInit() {
    try {
        ValidateInstance(GetSchemaForKind(SchemaKind::Init), config_["init"]);
    } catch (const std::invalid_argument& error) {
        RaiseValidationFailure("Provider init for " + framework_->GetInstanceName() + " : " +
                               error.what());
    }
}

void ProviderDelegate::UpdateSchema(SchemaKind kind, const std::string& text) {
    try {
        schemas_[kind] = json::parse(text);
        if (kind == SchemaKind::Data || kind == SchemaKind::Event) {
            json& eventSchema = schemas_[SchemaKind::Event];
            std::tie(eventSchema, genericEvents_) =
                BuildGenericEventSchema(schemas_[SchemaKind::Data], eventSchema);
            capabilities_ = CompleteCapabilities(eventSchema, capabilities_);
        }
    } catch (const json::exception& error) {
        // Hosts may match on the doubled blank.
        throw InvalidArgumentException("Invalid schema  : " + SchemaKindName(kind) +
                                           " : when updating schema for provider " +
                                           framework_->GetInstanceName() + " : " + error.what(),
                                       kInvalidArgumentCode);
    }

    json notice;
    notice["NamespaceChanged"]["ProviderSchemaChanged"] = {
        {"instance", framework_->GetInstanceName()}, {"schema_type", SchemaKindName(kind)}};
    framework_->SendEvent(notice.dump(), kFrameworkNotice);
}

const json& ProviderDelegate::GetSchemaForKind(SchemaKind kind) const {
    const auto schema = schemas_.find(kind);
    return schema == schemas_.end() ? kNullJson : schema->second;
}

void ProviderDelegate::SetValue(const std::string& path, const char*) {
    RaiseUnsupported(path, "SetValue");
}

void ProviderDelegate::SetValue(const std::string& path, const std::string&) {
    RaiseUnsupported(path, "SetValue");
}

void ProviderDelegate::SetValue(const std::string& path, double) {
    RaiseUnsupported(path, "SetValue");
}

void ProviderDelegate::SetValue(const std::string& path, std::int64_t) {
    RaiseUnsupported(path, "SetValue");
}

void ProviderDelegate::SetValue(const std::string& path, bool) {
    RaiseUnsupported(path, "SetValue");
}

std::string ProviderDelegate::ExecuteCommand(const std::string& path, const std::string&) {
    RaiseUnsupported(path, "ExecuteCommand");
}

void ProviderDelegate::RegisterForEvent(const std::string& event, const std::string& settings) {
    json document = ParseEventSettings(settings);
    json& body = document["body"];
    body = ClampEventSettings(event, std::move(body), capabilities_);

    OnRegisterForEvent(event);
    OnEventSettings(event, document.dump());
    if (!IsGenericEvent(event)) return;

    const json& interval = MemberOrNull(MemberOrNull(body, "TriggerSampling"), "SamplingInterval");
    if (interval.is_null()) {
        // Hosts may match on the three blanks.
        throw InvalidArgumentException(
            "Invalid event settings for generic event " + event +
                ".   Only TriggerSampling is supported for generic events handled by the "
                "framework.",
            kInvalidArgumentCode);
    }
    StartSamplingThread(event, interval.get<std::int32_t>());
}

void ProviderDelegate::UnregisterForEvent(const std::string& event) {
    OnUnregisterForEvent(event);
    if (IsGenericEvent(event)) StopSamplingThread(event);
}

bool ProviderDelegate::IsGenericEvent(const std::string& event) const {
    return std::ranges::binary_search(genericEvents_, event);
}

void ProviderDelegate::StartSamplingThread(const std::string& event, std::int32_t interval) {
    samplingThreads_->Start(
        event, *framework_, [this, event] { return BuildSamplingNotice(event); },
        std::chrono::milliseconds(interval));
}

void ProviderDelegate::StopSamplingThread(const std::string& event) {
    samplingThreads_->Stop(event);
}

void ProviderDelegate::EndSampling() noexcept {
    samplingThreads_->End();
}

std::string ProviderDelegate::BuildSamplingNotice(const std::string& event) {
    using namespace std::chrono;
    RefreshData(event);

    json notice;
    json& sample = notice[event];
    sample["TriggerType"] = "Sampling";
    sample["CurrentValue"] = json(MemberOrNull(*GetDataDocument(), event));
    sample["CurrentTime"] =
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return notice.dump();
}

}  // namespace Hox
