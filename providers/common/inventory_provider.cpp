#include "providers/common/inventory_provider.h"

#include "framework/exceptions.h"
#include "framework/json_helpers.h"
#include "providers/common/command_schema.json.h"
#include "providers/common/string_utils.h"

namespace Hox {

using nlohmann::json;

InventoryProvider::InventoryProvider(IFramework* framework, const std::string& config,
                                     const ProviderProfile& profile)
    : AbstractProviderImpl(framework,
                           {{SchemaKind::Data, profile.dataSchema},
                            {SchemaKind::Command, kCommandSchema},
                            {SchemaKind::Result, profile.resultSchema}},
                           config),
      AbstractInfoLib(nullptr),
      profile_(profile) {
    Initialize();
    RegisterCommonStatusFormats();
}

std::string InventoryProvider::ExecuteCommand(const std::string&, const std::string& command) {
    const auto document = AcceptCommand(command);
    const json& name = MemberOrNull(*document, "command");
    json answer = json::object();
    if (name == "status") {
        answer["result"]["_status"] = GetStatusReporter()->ToJson();
    } else if (name == "collect_data") {
        answer = AnswerCollectData(*document);
    }
    return DumpReplacing(answer);
}

json InventoryProvider::AnswerCollectData(const json& command) {
    using Outcome = CollectionResult::Outcome;

    ProviderFilter filter;
    ApplyBlockedFilter(filter, command);
    ApplyManufacturerFilter(filter, command);

    json data;
    const CollectionResult result = profile_.collect(filter, data);
    std::vector<std::string> errors;
    Split(result.errorText, ';', errors);

    StatusReporter& reporter = *GetStatusReporter();
    if (!errors.empty() && profile_.errorPolicy == ErrorPolicy::ReportFirstAndRaise) {
        reporter.AddError(kStatusException, errors.front().c_str());
        throw HoxException(errors.front(), kGeneralErrorCode);
    }
    if (result.outcome == Outcome::Succeeded) reporter.AddInfo(kStatusInfo, profile_.successText);
    for (const std::string& error : errors) reporter.AddError(kStatusException, error.c_str());

    json answer = json::object();
    if (result.outcome != Outcome::Failed) {
        answer["result"]["_data"] = data.is_null() ? json::array() : std::move(data);
    }
    return answer;
}

void InventoryProvider::CollectData(bool) {
    const LockedDocument document = GetDataDocument();
    document->clear();
    profile_.collect(ProviderFilter(), *document);
}

StatusReporter* InventoryProvider::GetStatusReporter() {
    return infoLib_.GetStatusReporter();
}

void InventoryProvider::RegisterStatusFormats() {
    for (const auto& [code, format] : profile_.statusFormats) AddStatusFormat(code, format);
}

}  // namespace Hox
