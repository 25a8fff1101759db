#include "providers/driver/driver_data.h"

#include "providers/common/json_writing.h"
#include "providers/driver/data_schema.json.h"
#include "providers/driver/driver_collector.h"
#include "providers/driver/result_schema.json.h"

namespace Hox {
namespace {

using nlohmann::json;

constexpr std::pair<const char*, std::string DriverRecord::*> kTextFields[] = {
    {"Name", &DriverRecord::name},
    {"DeviceClass", &DriverRecord::deviceClass},
    {"DriverDate", &DriverRecord::driverDate},
    {"HWID", &DriverRecord::hardwareIds},
    {"Manufacturer", &DriverRecord::manufacturer},
    {"PublishedInfName", &DriverRecord::publishedInfName},
    {"Version", &DriverRecord::version},
    {"PublishedInfNameSha256", &DriverRecord::publishedInfNameSha256},
};

void DriversToJson(const std::vector<DriverRecord>& records, json& target) {
    for (const DriverRecord& record : records) {
        json& object = target.emplace_back();
        for (const auto& [key, field] : kTextFields) SetStringOrNull(object[key], record.*field);
        object["HWIDList"] = SplitToArray(record.hardwareIds, ',');

        std::vector<std::string> fileNames;
        for (const FileProperty& file : record.fileProperties) {
            json& properties = object["FileProperties"].emplace_back();
            properties["Name"] = file.name;
            SetStringOrNull(properties["SHA256"], file.sha256);
            SetStringOrNull(properties["PE256"], file.pe256);
            if (IsAvailable(file.name)) fileNames.push_back(file.name);
        }
        object["FileNamesList"] = fileNames;
        SetStringOrNull(object["FileNames"], JoinAvailable(fileNames));
    }
}

CollectionResult Collect(const ProviderFilter& filter, json& target) {
    CollectionResult result;
    std::vector<DriverRecord> records;
    DriverCollector().GetDriversList(records, result.errorText, filter);
    DriversToJson(records, target);
    return result;
}

constexpr ProviderProfile kProfile = {
    .dataSchema = kDriverDataSchema,
    .resultSchema = kDriverResultSchema,
    .collect = Collect,
    .successText = "GetOsInfoList success",  // Hosts may match on this text.
    .errorPolicy = ErrorPolicy::ReportFirstAndRaise,
};

}  // namespace

DriverData::DriverData(IFramework* framework, const std::string& config)
    : InventoryProvider(framework, config, kProfile) {}

}  // namespace Hox
