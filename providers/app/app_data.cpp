#include "providers/app/app_data.h"

#include "framework/exceptions.h"
#include "framework/json_helpers.h"
#include "providers/app/data_schema.json.h"
#include "providers/app/installed_apps_collector.h"
#include "providers/app/result_schema.json.h"
#include "providers/common/json_writing.h"
#include "providers/common/string_utils.h"

namespace Hox {
namespace {

using nlohmann::json;

// Nothing reports these, but their codes are taken.
constexpr StatusFormat kStatusFormats[] = {
    {4501, "The error reported by GetLastError() is '%d'-'%s'"},
    {4502, "The MsiEnumComponents() reported error code (%d)"},
    {4503, "The MsiEnumClients() reported error code (%d)"},
    {4504, "The MsiEnumProducts() reported error code (%d)"},
    {4505, "The MsiGetProductInfo() reported error code (%d)"},
    {4506, "The RegInit('%s') reported error code (%d)"},
    {4507, "The RegOpenCurItem() reported error code (%d)"},
    {4508, "All (%d) applications were filtered out."},
};

void InstalledAppsToJson(std::vector<InstalledAppRecord> records, json& target) {
    for (InstalledAppRecord& record : records) {
        if (!IsAvailable(record.name)) continue;
        for (std::string& fileName : record.fileNames) NormalizeDisplayName(fileName);

        // Appended only when whole: the document outlives a failed allocation.
        json object = json::object();
        SetStringOrNull(object["Name"], record.name);
        SetStringOrNull(object["Manufacturer"], record.manufacturer);
        SetStringOrNull(object["Version"], record.version);
        SetStringOrNull(object["UUID"], record.uuid);
        SetStringOrNull(object["FileNames"], JoinAvailable(record.fileNames));
        object["FileNamesList"] = record.fileNames;
        target.push_back(std::move(object));
    }
}

CollectionResult Collect(const ProviderFilter& filter, json& target) {
    CollectionResult result;
    std::vector<InstalledAppRecord> records;
    if (InstalledAppsCollector().GetInstalledApplicationsList(records, result.errorText, filter) !=
        CollectorStatus::Success) {
        result.outcome = CollectionResult::Outcome::Failed;
    }
    InstalledAppsToJson(std::move(records), target);
    return result;
}

constexpr ProviderProfile kProfile = {
    .dataSchema = kAppDataSchema,
    .resultSchema = kAppResultSchema,
    .collect = Collect,
    .successText = "GetInstalledApplicationsList success",
    .errorPolicy = ErrorPolicy::ReportEveryPiece,
    .statusFormats = kStatusFormats,
};

}  // namespace

AppData::AppData(IFramework* framework, const std::string& config)
    : InventoryProvider(framework, config, kProfile) {}

void AppData::CollectData(bool) {
    StatusReporter& reporter = *GetStatusReporter();
    const LockedDocument document = GetDataDocument();
    document->clear();
    try {
        FillDocument(*document);
    } catch (const HoxException& error) {
        reporter.AddError(kStatusHoxException, error.what());
        document->clear();
    } catch (const std::exception& error) {
        reporter.AddError(kStatusException, error.what());
        if (document->empty()) *document = nullptr;
    } catch (...) {
        reporter.AddError(kStatusUnknownException);
        document->clear();
    }
}

void AppData::FillDocument(json& document) {
    StatusReporter& reporter = *GetStatusReporter();
    const CollectionResult result = Collect(ProviderFilter(), document);
    if (result.outcome == CollectionResult::Outcome::Failed) {
        reporter.AddError(kStatusException, result.errorText.c_str());
        document = nullptr;
        return;
    }
    reporter.AddInfo(kStatusInfo, kProfile.successText);

    try {
        DumpReplacing(document);
        reporter.AddInfo(kStatusInfo, "namespace_ filled successfully");
    } catch (...) {
        reporter.AddError(kStatusUnwritableOutput);
        document = nullptr;
    }
}

}  // namespace Hox
