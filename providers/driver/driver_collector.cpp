#include "providers/driver/driver_collector.h"

#include <windows.h>

#include <cfgmgr32.h>

#include <cstring>

#include "providers/common/string_utils.h"
#include "providers/platform/disk_file.h"
#include "providers/platform/hash_utils.h"
#include "providers/platform/os_wrappers.h"
#include "providers/platform/wmi.h"

namespace Hox {
namespace {

// Hosts may rely on longer values reading as unavailable.
constexpr ULONG kPropertyCapacity = 2048;

constexpr GUID kGeneralProperties = {
    0xB725F130, 0x47EF, 0x101A, {0xA5, 0xF1, 0x02, 0x60, 0x8C, 0x9E, 0xEB, 0xAC}};
constexpr GUID kDeviceProperties = {
    0xA45C254E, 0xDF1C, 0x4EFD, {0x80, 0x20, 0x67, 0xD1, 0x46, 0xA8, 0x50, 0xE0}};
constexpr GUID kDriverProperties = {
    0xA8B865DD, 0x2E3D, 0x4094, {0xAD, 0x97, 0xE5, 0x93, 0xA7, 0x0C, 0x75, 0xD6}};

constexpr DEVPROPKEY kServiceProperty = {kDeviceProperties, 6};

struct DeviceField {
    const char* blockKey;
    DEVPROPKEY property;
    std::string DriverRecord::*member;
};

constexpr DeviceField kDeviceFields[] = {
    {"Name", {kGeneralProperties, 10}, &DriverRecord::name},
    {"PublishedInfName", {kDriverProperties, 5}, &DriverRecord::publishedInfName},
    {"Manufacturer", {kDeviceProperties, 13}, &DriverRecord::manufacturer},
    {"Version", {kDriverProperties, 3}, &DriverRecord::version},
    {"HWIDList", {kDeviceProperties, 3}, &DriverRecord::hardwareIds},
    {"DeviceClass", {kDeviceProperties, 9}, &DriverRecord::deviceClass},
    {"DriverDate", {kDriverProperties, 2}, &DriverRecord::driverDate},
};

std::string JoinEntries(std::wstring_view list) {
    std::wstring joined;
    bool entryEnded = false;
    for (const wchar_t unit : list) {
        if (unit != L'\0') {
            if (entryEnded) joined += L',';
            joined += unit;
        }
        entryEnded = unit == L'\0';
    }
    return WideToUtf8(joined);
}

// Hosts may rely on the date being the local one.
bool FormatLocalDate(const FILETIME& utc, std::string& text) {
    FILETIME local;
    SYSTEMTIME date;
    if (!FileTimeToLocalFileTime(&utc, &local) || !FileTimeToSystemTime(&local, &date)) {
        return false;
    }
    text = FormatNumbers("%d-%02d-%02d", date.wYear, date.wMonth, date.wDay);
    return true;
}

// The text is "NA" when there is no value.
bool ReadDeviceProperty(DEVINST device, const DEVPROPKEY& key, std::string& text) {
    text = kNotAvailable;
    wchar_t buffer[kPropertyCapacity / sizeof(wchar_t)] = {};
    ULONG size = sizeof buffer;
    DEVPROPTYPE type = DEVPROP_TYPE_EMPTY;
    if (CM_Get_DevNode_PropertyW(device, &key, &type, reinterpret_cast<BYTE*>(buffer), &size, 0) !=
        CR_SUCCESS) {
        return false;
    }

    const auto units =
        std::wstring_view(buffer, std::size(buffer)).substr(0, size / sizeof(wchar_t));
    switch (type) {
        case DEVPROP_TYPE_STRING:
            text = WideToUtf8(units.substr(0, units.find(L'\0')));
            return true;
        case DEVPROP_TYPE_STRING_LIST: text = JoinEntries(units); return true;
        case DEVPROP_TYPE_FILETIME: {
            FILETIME time;
            std::memcpy(&time, buffer, sizeof time);
            return size >= sizeof time && FormatLocalDate(time, text);
        }
        default: return false;
    }
}

CollectorStatus LoadSystemDriverPaths(std::map<std::string, std::string>& pathsByService) {
    WMISession session;
    WMIInit(session, kCimNamespace, "SELECT * FROM Win32_SystemDriver");
    while (WMINext(session) == CollectorStatus::Success) {
        const std::string name = WMIReadText(session, "Name");
        if (name.empty()) continue;
        std::string path = WMIReadText(session, "PathName");
        if (!path.empty()) pathsByService[name] = std::move(path);
    }
    return WMIClose(session);
}

std::string GetFileNameOfPath(const std::string& path) {
    const std::size_t separator = path.find_last_of("\\/");
    if (separator != path.npos) return path.substr(separator + 1);
    return path.find(':') == 1 ? path.substr(2) : path;
}

// Services spell one file's path in different ways, but paths that differ only in letter case or
// prefix needn't lead to one file. They share a key only when both are seen to.
std::string ImageKey(const std::string& path) {
    const auto file = FileExists(path) ? DiskFile::Open(path) : std::nullopt;
    const auto id = file ? file->Id() : std::nullopt;
    if (!id) return '|' + path;
    const std::size_t start = path.starts_with(kNtPathPrefix) ? kNtPathPrefix.size() : 0;
    return *id + '|' + ToLower(path.substr(start));
}

// No such hash is computed, and hosts may rely on its being null either way.
void SetPublishedInfNameSha256(DriverRecord& record, const ProviderFilter& filter) {
    if (!filter.IsBlocked("PublishedInfNameSha256")) record.publishedInfNameSha256 = kNotAvailable;
}

}  // namespace

int DriverCollector::GetDriversList(std::vector<DriverRecord>& records, std::string& errorText,
                                    const ProviderFilter& filter) {
    if (GetDeviceIdList() != 0) {
        errorText = "Failed to initialize Config Manager;";
        return 1;
    }
    return ReadDevices(records, filter);
}

int DriverCollector::GetDeviceIdList() {
    ULONG length = 0;
    if (CM_Get_Device_ID_List_SizeW(&length, nullptr, CM_GETIDLIST_FILTER_PRESENT) != CR_SUCCESS) {
        return 1;
    }
    try {
        // The extra unit ends the list, whatever is written.
        deviceIds_.assign(std::size_t{length} + 1, L'\0');
    } catch (const std::bad_alloc&) {
        return 1;
    }
    const CONFIGRET result =
        CM_Get_Device_ID_ListW(nullptr, deviceIds_.data(), length, CM_GETIDLIST_FILTER_PRESENT);
    return result == CR_SUCCESS ? 0 : 1;
}

int DriverCollector::ReadDevices(std::vector<DriverRecord>& records, const ProviderFilter& filter) {
    records.clear();
    hashedFiles_.clear();
    std::map<std::string, std::string> pathsByService;
    LoadSystemDriverPaths(pathsByService);
    const HashUtils hashUtils;

    for (wchar_t* id = deviceIds_.data(); *id; id += std::wcslen(id) + 1) {
        DEVINST device = 0;
        if (CM_Locate_DevNodeW(&device, id, CM_LOCATE_DEVNODE_NORMAL) != CR_SUCCESS) continue;

        DriverRecord& record = records.emplace_back();
        for (const DeviceField& field : kDeviceFields) {
            record.*field.member = filter.UnlessBlocked(field.blockKey, [&] {
                std::string text;
                ReadDeviceProperty(device, field.property, text);
                // Hosts may rely on hardware IDs being cleaned like names.
                return NormalizeDisplayName(text);
            });
        }

        std::map<std::string, std::string> pathsByFileName;
        if (std::string service; ReadDeviceProperty(device, kServiceProperty, service)) {
            // Hosts may rely on the match being exact, letter case included.
            const auto path = pathsByService.find(NormalizeDisplayName(service));
            if (path != pathsByService.end()) {
                record.imagePath = path->second;
                pathsByFileName[GetFileNameOfPath(record.imagePath)] = record.imagePath;
            }
        }
        CollectFileProperties(record, pathsByFileName, filter, hashUtils);
        SetPublishedInfNameSha256(record, filter);
    }
    return 0;
}

void DriverCollector::CollectFileProperties(
    DriverRecord& record, const std::map<std::string, std::string>& pathsByFileName,
    const ProviderFilter& filter, const HashUtils& hashUtils) {
    record.fileProperties.clear();
    if (pathsByFileName.empty() || filter.IsBlocked("FileProperties")) {
        record.fileProperties.emplace_back();
        return;
    }
    for (const auto& [name, path] : pathsByFileName) {
        record.fileProperties.emplace_back(HashOnce(path, filter, hashUtils)).name = name;
    }
}

const FileProperty& DriverCollector::HashOnce(const std::string& path, const ProviderFilter& filter,
                                              const HashUtils& hashUtils) {
    const auto [entry, isNew] = hashedFiles_.try_emplace(ImageKey(path));
    FileProperty& file = entry->second;
    if (isNew && IsAvailable(path) && FileExists(path)) {
        if (!filter.IsBlocked("PE256")) hashUtils.GetPE256(file.pe256, path);
        if (!filter.IsBlocked("SHA256")) hashUtils.GetSHA256(file.sha256, path);
    }
    return file;
}

}  // namespace Hox
