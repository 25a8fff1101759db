#include "providers/service/service_collector.h"

#include <windows.h>

#include <winsvc.h>

#include <algorithm>
#include <span>

#include "framework/ansi_text.h"
#include "framework/version_resource.h"
#include "providers/common/string_utils.h"
#include "providers/platform/registry.h"
#include "providers/platform/sized_query.h"
#include "providers/service/image_path.h"

namespace Hox {
namespace {

using ServiceHandle = UniqueHandle<SC_HANDLE, CloseServiceHandle>;

constexpr DWORD kEveryServiceType = 0x3FF;
constexpr DWORD kEnumerationSlack = 48;
constexpr DWORD kEnumerationPageSize = 256 * 1024;  // The documented limit for one call.

struct Replacement {
    std::string_view symbol;
    std::string_view ascii;
};

constexpr Replacement kEnDash = {"\u2013", "-"};
constexpr Replacement kRegistered = {"\u00AE", "(R)"};
constexpr Replacement kTradeMark = {"\u2122", "(TM)"};
constexpr Replacement kCopyright = {"\u00A9", "(C)"};
constexpr Replacement kApostrophe = {"\u2019", "'"};

// Indexed by the state.
constexpr const char* kStateNames[] = {"Unknown",       "Stopped", "Start pending",
                                       "Stop pending",  "Running", "Continue pending",
                                       "Pause pending", "Paused"};

// The first bit that is set names the type.
constexpr std::pair<DWORD, const char*> kTypeNames[] = {
    {SERVICE_FILE_SYSTEM_DRIVER, "File System Driver"},
    {SERVICE_KERNEL_DRIVER, "Kernel Driver"},
    {SERVICE_INTERACTIVE_PROCESS, "Interactive Process"},
    {SERVICE_WIN32_OWN_PROCESS, "Own process"},
    {SERVICE_WIN32_SHARE_PROCESS, "Shared process"},
};

std::string Replaced(std::string text, std::initializer_list<Replacement> replacements) {
    for (const auto& [symbol, ascii] : replacements) ReplaceAll(text, symbol, ascii);
    return text;
}

std::string BlankStrayLeadBytes(std::string text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (StartsWithStrayLeadByte(std::string_view(text).substr(at))) {
            text.replace(at, kStrayLeadByte.size(), " ");
        }
    }
    return text;
}

std::string ReadName(const char* name) {
    return Replaced(AnsiToUtf8(name ? name : ""), {kEnDash, kRegistered, kTradeMark});
}

// For a query(buffer, size, &needed) that fails to tell the size.
template <typename Query>
SizedReply QueryService(Query query) {
    return QuerySized([&](char* buffer, DWORD size) -> DWORD {
        DWORD needed = 0;
        if (query(buffer, size, &needed)) return size;
        return !buffer && GetLastError() == ERROR_INSUFFICIENT_BUFFER ? needed : 0;
    });
}

std::string get_service_type(SC_HANDLE service) {
    const SizedReply reply = QueryService([&](char* buffer, DWORD size, DWORD* needed) {
        return QueryServiceConfigA(service, reinterpret_cast<QUERY_SERVICE_CONFIGA*>(buffer), size,
                                   needed);
    });
    if (!reply) return kNotAvailable;
    const DWORD type = reinterpret_cast<QUERY_SERVICE_CONFIGA*>(reply.data.get())->dwServiceType;
    for (const auto& [bit, name] : kTypeNames) {
        if (type & bit) return name;
    }
    return "Unknown";
}

std::string get_service_description(SC_HANDLE service) {
    const SizedReply reply = QueryService([&](char* buffer, DWORD size, DWORD* needed) {
        return QueryServiceConfig2A(service, SERVICE_CONFIG_DESCRIPTION,
                                    reinterpret_cast<BYTE*>(buffer), size, needed);
    });
    if (!reply) return kNotAvailable;
    const char* text = reinterpret_cast<SERVICE_DESCRIPTIONA*>(reply.data.get())->lpDescription;
    if (!text || !*text) return kNotAvailable;
    std::string description = BlankStrayLeadBytes(
        Replaced(AnsiToUtf8(text), {kEnDash, kRegistered, kTradeMark, kApostrophe}));
    return NormalizeDisplayName(description);
}

void AddService(std::vector<ServiceRecord>& records, SC_HANDLE manager,
                const ENUM_SERVICE_STATUS_PROCESSA& entry, const ProviderFilter& filter) {
    const std::string displayName = ReadName(entry.lpDisplayName);
    if (filter.HasManufacturers() && !MatchesManufacturerFilter(filter, displayName)) return;

    ServiceRecord& record = records.emplace_back();
    record.keyName = AnsiToUtf8(entry.lpServiceName ? entry.lpServiceName : "");
    record.DisplayName = filter.UnlessBlocked("DisplayName", [&] { return displayName; });
    record.ServiceName =
        filter.UnlessBlocked("ServiceName", [&] { return ReadName(entry.lpServiceName); });
    record.Status = filter.UnlessBlocked("Status", [&] {
        const DWORD state = entry.ServiceStatusProcess.dwCurrentState;
        return kStateNames[state < std::size(kStateNames) ? state : 0];
    });
    record.ServiceType = record.Description = kNotAvailable;

    const ServiceHandle service{OpenServiceA(manager, entry.lpServiceName, SERVICE_QUERY_CONFIG)};
    if (!service) return;
    record.ServiceType =
        filter.UnlessBlocked("ServiceType", [&] { return get_service_type(service.get()); });
    // Hosts may rely on the description being unblockable.
    record.Description = get_service_description(service.get());
}

// Succeeds only with the complete list: a part of it would tell of services that are gone.
CollectorStatus get_service_statuses(std::vector<ServiceRecord>& records, std::string& errorText,
                                     const ProviderFilter& filter) {
    const ServiceHandle manager{OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ENUMERATE_SERVICE)};
    if (!manager) {
        errorText += "OpenSCManager failed;";
        return CollectorStatus::SystemFailure;
    }

    DWORD needed = 0;
    DWORD count = 0;
    DWORD resume = 0;
    const auto enumerate = [&](char* buffer, DWORD size) {
        count = 0;
        return EnumServicesStatusExA(manager.get(), SC_ENUM_PROCESS_INFO, kEveryServiceType,
                                     SERVICE_STATE_ALL, reinterpret_cast<BYTE*>(buffer), size,
                                     &needed, &count, &resume, nullptr);
    };
    if (enumerate(nullptr, 0)) {
        errorText += "EnumServicesStatusEx failed with NULL buffer;";
        return CollectorStatus::SystemFailure;
    }

    for (DWORD size = 0;;) {
        // Ask for more than a page only when a whole page brought nothing.
        const bool pageTooSmall = size >= kEnumerationPageSize && count == 0;
        const DWORD remaining = needed;
        const DWORD position = resume;
        size = remaining + kEnumerationSlack;
        const bool capped = !pageTooSmall && size > kEnumerationPageSize;
        if (capped) size = kEnumerationPageSize;

        const OsBuffer buffer = AllocateZeroed(size);
        if (!buffer) {
            errorText += "EnumServicesStatusEx os_malloc;";
            return CollectorStatus::SystemFailure;
        }
        const bool complete = enumerate(buffer.get(), size);
        // Without a new entry or a larger size to try, asking again would never end.
        if (!complete && (GetLastError() != ERROR_MORE_DATA || (count == 0 && needed <= size))) {
            if (!capped) {
                errorText += "EnumServicesStatusEx failed;";
                return CollectorStatus::SystemFailure;
            }
            // A page that failed brought nothing, whatever the call left in these.
            count = 0;
            needed = remaining;
            resume = position;
        }
        const auto* entries = reinterpret_cast<ENUM_SERVICE_STATUS_PROCESSA*>(buffer.get());
        for (const auto& entry : std::span(entries, count)) {
            AddService(records, manager.get(), entry, filter);
        }
        if (complete) return CollectorStatus::Success;
    }
}

// A variable that doesn't exist is no failure, and leaves the value unchanged.
CollectorStatus GetEnvironmentString(const char* name, std::string& value) {
    const SizedReply reply = QuerySized(
        [&](char* buffer, DWORD size) { return GetEnvironmentVariableA(name, buffer, size); });
    if (reply.status == CollectorStatus::NothingFound) return CollectorStatus::Success;
    if (!reply) return reply.status;
    if (os_strlen(reply.data.get()) == 0) return CollectorStatus::SystemFailure;
    value = AnsiToUtf8(reply.data.get());
    return CollectorStatus::Success;
}

struct FileData {
    std::string fileVersion;
    std::string productVersion;
    std::string copyright;
};

// A version resource, and the one translation of it that is read.
struct VersionSource {
    const VersionResource& resource;
    VS_FIXEDFILEINFO fixed;
    VersionResource::Translation translation;

    std::string Text(const char* key) const { return resource.Text(translation, key).value_or(""); }

    static std::string Trimmed(std::string text) {
        TrimString(text);
        return OrNotAvailable(std::move(text));
    }

    std::string Version(DWORD high, DWORD low, const char* key) const {
        if (high == 0 && low == 0) return Trimmed(Text(key));
        return DottedVersion(HIWORD(high), LOWORD(high), HIWORD(low), LOWORD(low));
    }

    std::string ReadFileVersion() const {
        return Version(fixed.dwFileVersionMS, fixed.dwFileVersionLS, "FileVersion");
    }

    std::string ReadProductVersion() const {
        return Version(fixed.dwProductVersionMS, fixed.dwProductVersionLS, "ProductVersion");
    }

    std::string get_copyright() const {
        return Trimmed(BlankStrayLeadBytes(
            Replaced(Text("LegalCopyright"), {kCopyright, kRegistered, kTradeMark})));
    }
};

CollectorStatus get_file_data(const std::string& path, FileData& data) {
    const auto resource = VersionResource::Load(path);
    const auto fixed = resource ? resource->FixedInfo() : std::nullopt;
    if (!fixed) return CollectorStatus::SystemFailure;

    if (const auto translations = resource->Translations(); !translations.empty()) {
        const VersionSource source{*resource, *fixed, translations.front()};
        data = {source.ReadFileVersion(), source.ReadProductVersion(), source.get_copyright()};
    }
    return CollectorStatus::Success;
}

// A numbered control set may be stale, so it serves only when the current one can't be opened.
bool OpenServicesKey(RegContext& context) {
    const auto open = [&](const std::string& path) {
        return RegInit(context, HKEY_LOCAL_MACHINE, path.c_str()) == CollectorStatus::Success;
    };
    if (open("System\\CurrentControlSet\\Services")) return true;

    if (!open("System")) return false;
    std::vector<std::string> names;
    RegListSubkeys(context, names);
    const auto controlSet = std::ranges::find_if(
        names, [](const std::string& name) { return name.find("ControlSet") != name.npos; });
    return controlSet != names.end() && open("System\\" + *controlSet + "\\Services");
}

}  // namespace

int ServiceCollector::GetServicesList(std::vector<ServiceRecord>& records, std::string& errorText,
                                      const ProviderFilter& filter) {
    imagePaths_.clear();
    systemRoot_.clear();

    std::vector<ServiceRecord> found;
    if (get_service_statuses(found, errorText, filter) != CollectorStatus::Success ||
        found.empty()) {
        return 1;
    }
    LoadServiceImagePaths();
    GetEnvironmentString("SystemRoot", systemRoot_);
    for (ServiceRecord& record : found) {
        AddFileFields(record, filter);
        records.push_back(std::move(record));
    }
    return 0;
}

CollectorStatus ServiceCollector::LoadServiceImagePaths() {
    RegContext context;
    if (!OpenServicesKey(context)) return CollectorStatus::SystemFailure;

    for (DWORD index = 0;; ++index) {
        const CollectorStatus status = RegEnumItem(context, index);
        if (status != CollectorStatus::Success) return status;
        RegOpenCurItem(context);
        RegReadValue(context, "ImagePath", imagePaths_[ToLower(RegCurItemName(context))]);
        RegCloseCurItem(context);
    }
}

void ServiceCollector::AddFileFields(ServiceRecord& record, const ProviderFilter& filter) const {
    // Hosts may rely on a blocked ServiceName blanking these fields too.
    const auto imagePath = imagePaths_.find(ToLower(record.keyName));
    if (filter.IsBlocked("ServiceName") || imagePath == imagePaths_.end()) {
        record.FileNamesList = record.Version = record.FileVersion = record.Copyright =
            kNotAvailable;
        return;
    }

    const std::string path = NormalizeImagePath(imagePath->second, systemRoot_);
    FileData file;
    // Windows would search for any other path, in the host's working folder too.
    if (IsFullPath(path)) get_file_data(path, file);
    record.FileNamesList = filter.UnlessBlocked("FileNamesList", [&] { return path; });
    record.Version = filter.UnlessBlocked("Version", [&] { return file.productVersion; });
    record.FileVersion = filter.UnlessBlocked("FileVersion", [&] { return file.fileVersion; });
    record.Copyright = filter.UnlessBlocked("Copyright", [&] { return file.copyright; });
}

}  // namespace Hox
