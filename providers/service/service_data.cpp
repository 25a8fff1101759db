#include "providers/service/service_data.h"

#include "providers/common/json_writing.h"
#include "providers/service/data_schema.json.h"
#include "providers/service/result_schema.json.h"
#include "providers/service/service_collector.h"

namespace Hox {
namespace {

using nlohmann::json;

// Nothing reports these, but their codes are taken.
constexpr StatusFormat kStatusFormats[] = {
    {1516,
     "The get_copyright(service: '%s') VerQueryValue() failed. Copyright cannot be retrieved."},
    {1517, "The actual product version value retrieved for service '%s' is '%s'."},
    {1518, "The actual file version value retrieved for service '%s' is '%s'."},
    {1503,
     "The get_file_data(service: '%s') GetFileVersionInfoSize() failed. Service copyright, file "
     "and product versions cannot be retrieved. The info from GetLastError() is (%d)-'%s'."},
    {1504,
     "The get_file_data(service: '%s') GetFileVersionInfo() failed.Service copyright, file and "
     "product versions cannot be retrieved. The info from GetLastError() is (%d)-'%s'."},
    {1505,
     "The get_service_statuses() OpenSCManager() failed. The error reported by GetLastError() is "
     "(%d)-'%s'."},
    {1506,
     "The get_service_statuses() EnumServicesStatusEx() failed. The error reported by "
     "GetLastError() is (%d)-'%s'."},
    {1507,
     "The get_service_statuses() EnumServicesStatusEx2() failed. The error reported by "
     "GetLastError() is (%d)-'%s'."},
    {1502,
     "File information was not found in the registry for service_name '%s'. File names, copyright "
     "and versions cannot be determined."},
    {1515, "Failed to fetch data from the provider"},
    {1508, "The get_service_statuses() malloc() failed."},
    {1509, "The get_service_type() malloc() failed."},
    {1510,
     "The get_service_type() QueryServiceConfig() failed. The error reported by GetLastError() is "
     "(%d)-'%s'."},
    {1511,
     "The get_service_type() QueryServiceConfig() failed. The error reported by GetLastError() is "
     "(%d)-'%s'."},
    {1512,
     "The get_service_description(service: '%s') QueryServiceConfig2() failed. The error reported "
     "by GetLastError() is (%d)-'%s'."},
    {1513,
     "The get_service_description() QueryServiceConfig2() failed. The error reported by "
     "GetLastError() is (%d)-'%s'."},
    {1514, "The get_service_description() malloc() failed."},
};

constexpr std::pair<const char*, std::string ServiceRecord::*> kTextFields[] = {
    {"DisplayName", &ServiceRecord::DisplayName}, {"ServiceName", &ServiceRecord::ServiceName},
    {"ServiceType", &ServiceRecord::ServiceType}, {"Status", &ServiceRecord::Status},
    {"Version", &ServiceRecord::Version},         {"FileVersion", &ServiceRecord::FileVersion},
    {"Copyright", &ServiceRecord::Copyright},     {"Description", &ServiceRecord::Description},
    {"FileName", &ServiceRecord::FileNamesList},
};

void ServicesToJson(const std::vector<ServiceRecord>& records, json& target) {
    for (const ServiceRecord& record : records) {
        json& object = target.emplace_back();
        for (const auto& [key, field] : kTextFields) SetStringOrNull(object[key], record.*field);
        object["FileNamesList"] = SplitToArray(record.FileNamesList, ';');
    }
}

CollectionResult Collect(const ProviderFilter& filter, json& target) {
    CollectionResult result;
    std::vector<ServiceRecord> records;
    if (ServiceCollector().GetServicesList(records, result.errorText, filter) != 0) {
        result.outcome = CollectionResult::Outcome::Failed;
    }
    ServicesToJson(records, target);
    return result;
}

constexpr ProviderProfile kProfile = {
    .dataSchema = kServiceDataSchema,
    .resultSchema = kServiceResultSchema,
    .collect = Collect,
    .successText = "GetInstalledApplicationsList success",  // Hosts may match on this text.
    .errorPolicy = ErrorPolicy::ReportFirstAndRaise,
    .statusFormats = kStatusFormats,
};

}  // namespace

ServiceData::ServiceData(IFramework* framework, const std::string& config)
    : InventoryProvider(framework, config, kProfile) {}

}  // namespace Hox
