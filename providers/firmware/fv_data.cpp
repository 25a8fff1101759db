#include "providers/firmware/fv_data.h"

#include "providers/firmware/data_schema.json.h"
#include "providers/firmware/firmware_collector.h"
#include "providers/firmware/result_schema.json.h"

namespace Hox {
namespace {

void FirmwareVersionsToJson(const SmbiosValueMap& versions, nlohmann::json& target) {
    for (const auto& [name, version] : versions) {
        target.push_back({{"Name", name}, {"Version", version}});
    }
}

CollectionResult Collect(const ProviderFilter& filter, nlohmann::json& target) {
    CollectionResult result;
    SmbiosRecordList records;
    SmbiosValueMap versions;
    GetFirmwareVersionsList(records, versions, result.errorText, filter);
    FirmwareVersionsToJson(versions, target);
    return result;
}

constexpr ProviderProfile kProfile = {
    .dataSchema = kFirmwareDataSchema,
    .resultSchema = kFirmwareResultSchema,
    .collect = Collect,
    .successText = "GetOsInfoList success",  // Hosts may match on this text.
    .errorPolicy = ErrorPolicy::ReportFirstAndRaise,
};

}  // namespace

FVData::FVData(IFramework* framework, const std::string& config)
    : InventoryProvider(framework, config, kProfile) {}

}  // namespace Hox
