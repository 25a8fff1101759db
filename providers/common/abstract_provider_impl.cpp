#include "providers/common/abstract_provider_impl.h"

#include "framework/json_helpers.h"

namespace Hox {
namespace {

using nlohmann::json;

constexpr StatusFormat kCommonStatusFormats[] = {
    {kStatusHoxException, "Hox exception '%s'."},
    {kStatusException, "Exception '%s'."},
    {kStatusUnknownException, "Unknown exception."},
    {kStatusUnwritableOutput, "Provider output contains exception characters."},
    {kStatusInfo, "Provider Info '%s'."},
};

}  // namespace

AbstractProviderImpl::AbstractProviderImpl(IFramework* framework, const ProviderSchemaMap& schemas,
                                           const std::string& config)
    : ProviderDelegate(framework, schemas, config, "{}") {}

void AbstractProviderImpl::RefreshData(const std::string& path) {
    const LockedDocument document = GetDataDocument();
    if (document->is_null()) CollectAndNotify(true, path);
}

void AbstractProviderImpl::CollectAndNotify(bool silent, const std::string&) {
    const LockedDocument document = GetDataDocument();
    document->clear();
    try {
        if (!CanCollect()) return;
        CollectData(silent);
        SanitizeOutput(*document);
    } catch (...) {
        document->clear();
    }
}

void AbstractProviderImpl::SanitizeOutput(json& document) {
    try {
        (void)document.dump();
    } catch (...) {
        document = json::parse(DumpReplacing(document));
    }
}

void AbstractProviderImpl::RegisterCommonStatusFormats() {
    for (const auto& [code, format] : kCommonStatusFormats) {
        GetStatusReporter()->AddSummaryFormat(code, format);
    }
}

void AbstractProviderImpl::ApplyBlockedFilter(ProviderFilter& filter, const json& command) {
    const json& names =
        MemberOrNull(MemberOrNull(MemberOrNull(command, "parameters"), "blocked"), "properties");
    if (!names.is_array()) return;
    filter.ClearBlocked();
    for (const json& name : names) filter.BlockProperty(name.get<std::string>());
}

void AbstractProviderImpl::ApplyManufacturerFilter(ProviderFilter& filter, const json& command) {
    // The schema declares "manufactuter.collect", which hosts may rely on having no effect.
    const json& names = MemberOrNull(MemberOrNull(command, "parameters"), "manufacturer.collect");
    if (!names.is_array()) return;
    filter.ClearManufacturers();
    for (const json& name : names) filter.AddManufacturer(name.get<std::string>());
}

std::shared_ptr<const json> AbstractProviderImpl::AcceptCommand(const std::string& text) {
    auto command = std::make_shared<const json>(json::parse(text));
    const std::lock_guard lock(lastCommandMutex_);
    return lastCommand_ = std::move(command);
}

}  // namespace Hox
