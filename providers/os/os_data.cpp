#include "providers/os/os_data.h"

#include "providers/common/json_writing.h"
#include "providers/os/data_schema.json.h"
#include "providers/os/os_collector.h"
#include "providers/os/result_schema.json.h"

namespace Hox {
namespace {

void OsInfoToJson(const OsInfoRecord& record, nlohmann::json& target) {
    for (const OsField& field : kOsFields) {
        if (field.key) SetStringOrNull(target[field.key], record.*field.member);
    }
}

CollectionResult Collect(const ProviderFilter& filter, nlohmann::json& target) {
    CollectionResult result;
    OsInfoRecord record;
    GetOsInfoList(record, result.errorText, filter);
    if (!result.errorText.empty()) result.outcome = CollectionResult::Outcome::FailedWithData;
    OsInfoToJson(record, target);
    return result;
}

constexpr ProviderProfile kProfile = {
    .dataSchema = kOsDataSchema,
    .resultSchema = kOsResultSchema,
    .collect = Collect,
    .successText = "GetOsInfoList success",
    .errorPolicy = ErrorPolicy::ReportEveryPiece,
};

}  // namespace

OSData::OSData(IFramework* framework, const std::string& config)
    : InventoryProvider(framework, config, kProfile) {}

}  // namespace Hox
