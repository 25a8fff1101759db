#include "providers/systeminfo/system_info_data.h"

#include "providers/systeminfo/data_schema.json.h"
#include "providers/systeminfo/result_schema.json.h"
#include "providers/systeminfo/system_info_collector.h"

namespace Hox {
namespace {

void SystemInfoToJson(const SystemInfoRecord& record, nlohmann::json& target) {
    for (const auto& [name, field] : kSystemInfoFields) target[name] = record.*field;
}

CollectionResult Collect(const ProviderFilter& filter, nlohmann::json& target) {
    CollectionResult result;
    SmbiosRecordList records;
    SystemInfoRecord record;
    GetSystemInfoList(records, record, result.errorText, filter);
    SystemInfoToJson(record, target);
    return result;
}

constexpr ProviderProfile kProfile = {
    .dataSchema = kSystemInfoDataSchema,
    .resultSchema = kSystemInfoResultSchema,
    .collect = Collect,
    .successText = "GetOsInfoList success",  // Hosts may match on this text.
    .errorPolicy = ErrorPolicy::ReportFirstAndRaise,
};

}  // namespace

SystemInfoData::SystemInfoData(IFramework* framework, const std::string& config)
    : InventoryProvider(framework, config, kProfile) {}

}  // namespace Hox
