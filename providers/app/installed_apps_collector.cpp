#include "providers/app/installed_apps_collector.h"

#include <msi.h>
#include <msiquery.h>

#include <utility>

#include "framework/ansi_text.h"
#include "providers/common/file_utils.h"
#include "providers/common/string_utils.h"
#include "providers/platform/com_apartment.h"
#include "providers/platform/package_manager.h"

namespace Hox {
namespace {

// Hosts block by these lower-case names, not by the names in the answer.
constexpr char kManufacturerKey[] = "manufacturer";
constexpr char kVersionKey[] = "version";
constexpr char kUuidKey[] = "uuid";
constexpr char kFileNamesKey[] = "filenames";

constexpr char kProgramExtension[] = ".exe";

struct UninstallView {
    const char* path;
    const char* failure;
};

// Hosts may match on these messages, the missing blank included.
constexpr UninstallView kUninstallViews[] = {
    {R"(Software\Microsoft\Windows\CurrentVersion\Uninstall)", "RegInit Failed forAPPx64;"},
    {R"(Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall)",
     "RegInit Failed for APPX86;"},
};

// Owns an installer handle, which is a number and not a pointer.
class MsiHandle {
public:
    MsiHandle() = default;
    MsiHandle(const MsiHandle&) = delete;
    MsiHandle& operator=(const MsiHandle&) = delete;
    ~MsiHandle() { Close(); }

    MSIHANDLE Get() const { return handle_; }

    MSIHANDLE* Receive() {
        Close();
        return &handle_;
    }

private:
    void Close() {
        if (handle_) MsiCloseHandle(std::exchange(handle_, 0));
    }

    MSIHANDLE handle_ = 0;
};

// Appends the programs that the product's cached installer package lists.
void GetMsiFileNames(const std::string& uuid, std::vector<std::string>& fileNames) {
    constexpr char kQuery[] =
        "SELECT FileName, Component_, Component FROM File, Component WHERE Component=Component_ "
        "ORDER BY Directory_";

    char package[MAX_PATH + 1] = {};
    DWORD packageSize = MAX_PATH;
    MsiHandle database;
    MsiHandle view;
    if (MsiGetProductInfoA(Utf8ToAnsi("{" + uuid + "}").c_str(), "LocalPackage", package,
                           &packageSize) != ERROR_SUCCESS ||
        MsiOpenDatabaseA(package, MSIDBOPEN_READONLY, database.Receive()) != ERROR_SUCCESS ||
        MsiDatabaseOpenViewA(database.Get(), kQuery, view.Receive()) != ERROR_SUCCESS ||
        MsiViewExecute(view.Get(), 0) != ERROR_SUCCESS) {
        return;
    }

    for (MsiHandle row; MsiViewFetch(view.Get(), row.Receive()) == ERROR_SUCCESS;) {
        char field[MAX_PATH];
        DWORD fieldSize = sizeof field;
        if (MsiRecordGetStringA(row.Get(), 1, field, &fieldSize) != ERROR_SUCCESS) continue;

        // The field is either a name or "short name|long name".
        std::vector<std::string> forms;
        Split(AnsiToUtf8(field), '|', forms);
        if (forms.empty()) continue;
        std::string& name = forms[forms.size() > 1 ? 1 : 0];
        if (EndsWithIgnoreCase(name, kProgramExtension)) fileNames.push_back(StripNonAscii(name));
    }
}

// Cleans both texts, and tells whether an application that has them is reported.
bool AcceptApplication(std::string& name, std::string& publisher, const ProviderFilter& filter) {
    if (name.empty()) return false;
    NormalizeDisplayName(name);
    return MatchesManufacturerFilter(filter, NormalizeDisplayName(publisher));
}

bool NamesTheMaker(const std::string& text) {
    return ToLower(text).find("vestra") != std::string::npos;
}

std::optional<InstalledAppRecord> ReadPackage(const Package& package,
                                              const ProviderFilter& filter) {
    std::string name = package.DisplayName().value_or("");
    std::string publisher = package.PublisherDisplayName().value_or("");
    if (!AcceptApplication(name, publisher, filter)) return std::nullopt;

    const auto version = filter.IsBlocked(kVersionKey) ? kNotAvailable : package.Version();
    const auto uuid = filter.IsBlocked(kUuidKey) ? kNotAvailable : package.ResourceId();
    if (!version || !uuid) return std::nullopt;

    InstalledAppRecord record{name,
                              *version,
                              filter.UnlessBlocked(kManufacturerKey, [&] { return publisher; }),
                              *uuid,
                              {}};
    if (!filter.IsBlocked(kFileNamesKey)) {
        if (const auto folder = package.InstalledPath()) {
            FindFilesByExtension(record.fileNames, *folder, kProgramExtension);
        }
    }
    return record;
}

void CollectAppxPackages(InstalledAppsCollector::Records& records, const ProviderFilter& filter) {
    try {
        const ComApartment apartment;
        for (const Package& package : FindAllPackages()) {
            if (auto record = ReadPackage(package, filter)) records.push_back(std::move(*record));
        }
    } catch (...) {
        // The records found so far are still worth reporting.
    }
}

}  // namespace

CollectorStatus InstalledAppsCollector::GetInstalledApplicationsList(Records& records,
                                                                     std::string& errorText,
                                                                     const ProviderFilter& filter) {
    return CollectApplications(records, errorText, filter);
}

CollectorStatus InstalledAppsCollector::CollectApplications(Records& records,
                                                            std::string& errorText,
                                                            const ProviderFilter& filter) {
    records.clear();
    for (const UninstallView& view : kUninstallViews) {
        if (RegInit(context_, HKEY_LOCAL_MACHINE, view.path) == CollectorStatus::Success) {
            ReadUninstallKey(records, filter);
        } else {
            errorText += view.failure;
        }
        RegClose(context_);
    }
    CollectAppxPackages(records, filter);

    if (!records.empty()) return CollectorStatus::Success;
    errorText += "No Device found with given criteria;";
    return CollectorStatus::NothingFound;
}

void InstalledAppsCollector::ReadUninstallKey(Records& records, const ProviderFilter& filter) {
    for (DWORD index = 0; RegEnumItem(context_, index) == CollectorStatus::Success; ++index) {
        if (RegOpenCurItem(context_) != CollectorStatus::Success) continue;
        ReadUninstallEntry(records, filter);
        RegCloseCurItem(context_);
    }
}

void InstalledAppsCollector::ReadUninstallEntry(Records& records, const ProviderFilter& filter) {
    std::string name = ReadText("DisplayName");
    std::string publisher = ReadText("Publisher");
    if (!AcceptApplication(name, publisher, filter)) return;

    InstalledAppRecord record;
    record.name = name;
    record.manufacturer = filter.UnlessBlocked(kManufacturerKey, [&] { return publisher; });
    record.version = filter.UnlessBlocked(
        kVersionKey, [&] { return OrNotAvailable(ReadText("DisplayVersion")); });
    record.uuid = filter.UnlessBlocked(kUuidKey, [&] {
        return OrNotAvailable(ExtractBetween(ReadText("UninstallString"), "{", "}"));
    });
    if (!filter.IsBlocked(kFileNamesKey) && (NamesTheMaker(name) || NamesTheMaker(publisher))) {
        FindProgramFiles(record);
    }
    records.push_back(std::move(record));
}

void InstalledAppsCollector::FindProgramFiles(InstalledAppRecord& record) {
    GetMsiFileNames(record.uuid, record.fileNames);
    if (!record.fileNames.empty()) return;

    std::string folder = ReadText("InstallLocation");
    if (folder.empty()) folder = ReadText("InstallSource");
    ReplaceAll(folder, "\"", "");
    FindFilesByExtension(record.fileNames, folder, kProgramExtension);
}

std::string InstalledAppsCollector::ReadText(const char* valueName) {
    std::string text;
    RegReadValue(context_, valueName, text);
    return text;
}

}  // namespace Hox
