#include "tests/support/fake_machine.h"

#include <cfgmgr32.h>
#include <roapi.h>
#include <wbemcli.h>
#include <winstring.h>

#include <cstring>
#include <memory>

#include "tests/support/fake_com.h"

// Makes the next header define its keys, and not just declare them.
#include <initguid.h>
// Keep this one last.
#include <devpkey.h>

namespace Hox::Test {
namespace {

using Arguments = FakeObject::Arguments;

std::wstring WideText(void* argument) {
    return static_cast<const wchar_t*>(argument);
}

FakeObject* NewWmiObject(const WmiRow& row) {
    return FakeObject::New()->On(4, "Get", [row](const Arguments& arguments) -> HRESULT {
        const auto value = row.find(WideText(arguments[0]));
        if (value == row.end()) return WBEM_E_NOT_FOUND;
        *static_cast<VARIANT*>(arguments[2]) = value->second.make();
        return S_OK;
    });
}

FakeObject* NewWmiEnumerator(const std::vector<WmiRow>& rows) {
    return FakeObject::New()->On(
        4, "Next", [rows, next = std::size_t{0}](const Arguments& arguments) mutable -> HRESULT {
            const bool more = next < rows.size();
            *static_cast<ULONG*>(arguments[3]) = more;
            if (!more) return WBEM_S_FALSE;
            *static_cast<FakeObject**>(arguments[2]) = NewWmiObject(rows[next++]);
            return WBEM_S_NO_ERROR;
        });
}

FakeObject* NewWmiServices(const std::wstring& query, const std::vector<WmiRow>& rows) {
    return FakeObject::New()->On(20, "ExecQuery", [=](const Arguments& arguments) -> HRESULT {
        if (WideText(arguments[0]) != L"WQL" || WideText(arguments[1]) != query) {
            return WBEM_E_INVALID_QUERY;
        }
        *static_cast<FakeObject**>(arguments[4]) = NewWmiEnumerator(rows);
        return S_OK;
    });
}

auto Hstring(const std::wstring& text) {
    return [text] {
        HSTRING value = nullptr;
        WindowsCreateString(text.data(), static_cast<UINT32>(text.size()), &value);
        return value;
    };
}

FakeObject* NewPackage(const FakePackage& package) {
    const auto names = [=] {
        return FakeObject::New()
            ->Gives(6, "DisplayName", Hstring(package.name))
            ->Gives(7, "PublisherDisplayName", Hstring(package.publisher));
    };
    const auto id = [=] {
        return FakeObject::New()
            ->Gives(7, "Version", [=] { return package.version; })
            ->Gives(9, "ResourceId", Hstring(package.resourceId));
    };
    const auto item = [=] { return FakeObject::New()->Gives(12, "Path", Hstring(package.folder)); };
    const auto folder = [=] {
        return FakeObject::New()->Offers(L"{4207A996-CA2F-42F7-BDE8-8B10457A7F30}", "IStorageItem",
                                         item);
    };
    return FakeObject::New()
        ->Gives(6, "Id", id)
        ->Gives(7, "InstalledLocation", folder)
        ->Offers(L"{A6612FB6-7688-4ACE-95FB-359538E7AA01}", "IPackage2", names);
}

FakeObject* NewPackageIterator(const std::vector<FakePackage>& packages) {
    const auto at = std::make_shared<std::size_t>(0);
    return FakeObject::New()
        ->Gives(6, "Current", [=] { return NewPackage(packages.at(*at)); })
        ->Gives(7, "HasCurrent", [=] { return *at < packages.size(); })
        ->Gives(8, "MoveNext", [=] { return ++*at < packages.size(); });
}

std::string PropertyName(const DEVPROPKEY& key) {
    const std::pair<const DEVPROPKEY&, const char*> names[] = {
        {DEVPKEY_NAME, "NAME"},
        {DEVPKEY_Device_DriverInfPath, "DriverInfPath"},
        {DEVPKEY_Device_Manufacturer, "Manufacturer"},
        {DEVPKEY_Device_DriverVersion, "DriverVersion"},
        {DEVPKEY_Device_HardwareIds, "HardwareIds"},
        {DEVPKEY_Device_Class, "Class"},
        {DEVPKEY_Device_DriverDate, "DriverDate"},
        {DEVPKEY_Device_Service, "Service"},
    };
    for (const auto& [known, name] : names) {
        if (known.fmtid == key.fmtid && known.pid == key.pid) return name;
    }
    return {};
}

std::string WithTerminator(const std::wstring& text) {
    return {reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * sizeof(wchar_t)};
}

// The convention of the functions that return the size needed, or else the size written.
std::size_t CopyIfItFits(const std::string& bytes, void* buffer, std::size_t size) {
    if (size >= bytes.size()) std::memcpy(buffer, bytes.data(), bytes.size());
    return bytes.size();
}

}  // namespace

WmiValue::WmiValue(const std::wstring& text)
    : make([text] {
          VARIANT value{};
          value.vt = VT_BSTR;
          value.bstrVal = SysAllocString(text.c_str());
          return value;
      }) {}

WmiValue::WmiValue(LONG number, VARTYPE type)
    : make([=] {
          VARIANT value{};
          value.vt = type;
          value.lVal = number;
          return value;
      }) {}

Redirection FakeWmi(HMODULE module, const std::wstring& wmiClass, std::vector<WmiRow> rows) {
    const auto connect = [=](const Arguments& arguments) -> HRESULT {
        if (WideText(arguments[0]) != L"ROOT\\CIMV2") return WBEM_E_INVALID_NAMESPACE;
        *static_cast<FakeObject**>(arguments[7]) =
            NewWmiServices(L"SELECT * FROM " + wmiClass, rows);
        return S_OK;
    };
    return REDIRECT(module, CoCreateInstance, [=](auto, auto, auto, auto, auto, void** locator) {
        if (!CurrentApartment()) return CO_E_NOTINITIALIZED;
        *locator = FakeObject::New()->On(3, "ConnectServer", connect);
        return S_OK;
    });
}

Redirection FakePackages(HMODULE module, std::vector<FakePackage> packages) {
    const auto iterable = [=] {
        return FakeObject::New()->Gives(6, "First", [=] { return NewPackageIterator(packages); });
    };
    const auto manager = [=] { return FakeObject::New()->Gives(11, "FindPackages", iterable); };
    return REDIRECT(module, RoActivateInstance, [=](auto, HSTRING name, IInspectable** instance) {
        if (!CurrentApartment()) return CO_E_NOTINITIALIZED;
        if (std::wstring_view(WindowsGetStringRawBuffer(name, nullptr)) !=
            L"Windows.Management.Deployment.PackageManager") {
            return REGDB_E_CLASSNOTREG;
        }
        *instance = reinterpret_cast<IInspectable*>(FakeObject::New()->Offers(
            L"{9A7D4B65-5E8F-4FC7-A2E5-7F6925CB8B53}", "IPackageManager", manager));
        return S_OK;
    });
}

DeviceProperty::DeviceProperty(const std::wstring& text)
    : DeviceProperty(DEVPROP_TYPE_STRING, WithTerminator(text)) {}

DeviceProperty DeviceProperty::List(std::initializer_list<std::wstring> entries) {
    std::string bytes;
    for (const std::wstring& entry : entries) bytes += WithTerminator(entry);
    return {DEVPROP_TYPE_STRING_LIST, bytes + WithTerminator(L"")};
}

DeviceProperty DeviceProperty::Date(WORD year, WORD month, WORD day) {
    const SYSTEMTIME midnight = {year, month, 0, day, 0, 0, 0, 0};
    FILETIME time;
    SystemTimeToFileTime(&midnight, &time);
    return {DEVPROP_TYPE_FILETIME, {reinterpret_cast<const char*>(&time), sizeof time}};
}

Redirections FakeDevices(HMODULE module, std::vector<FakeDevice> devices) {
    // A device's ID and its instance handle are both its index.
    std::wstring ids;
    for (std::size_t i = 0; i < devices.size(); ++i) ids += std::to_wstring(i) + L'\0';

    const auto listSize = [=](auto, ULONG* length, auto, ULONG flags) {
        *length = static_cast<ULONG>(ids.size() + 1);
        return flags == CM_GETIDLIST_FILTER_PRESENT ? CR_SUCCESS : CR_INVALID_FLAG;
    };
    const auto list = [=](auto, auto, wchar_t* buffer, ULONG length, ULONG flags) {
        if (flags != CM_GETIDLIST_FILTER_PRESENT) return CR_INVALID_FLAG;
        CopyIfItFits(WithTerminator(ids), buffer, length * sizeof(wchar_t));
        return length > ids.size() ? CR_SUCCESS : CR_BUFFER_SMALL;
    };
    const auto locate = [](auto, DEVINST* device, const wchar_t* id, auto) {
        *device = std::stoul(id);
        return CR_SUCCESS;
    };
    const auto property = [=](auto, DEVINST device, const DEVPROPKEY* key, DEVPROPTYPE* type,
                              BYTE* buffer, ULONG* size, auto) {
        const auto value = devices.at(device).find(PropertyName(*key));
        if (value == devices[device].end()) return CR_NO_SUCH_VALUE;
        const ULONG capacity = *size;
        *type = value->second.type;
        *size = static_cast<ULONG>(CopyIfItFits(value->second.bytes, buffer, capacity));
        return *size <= capacity ? CR_SUCCESS : CR_BUFFER_SMALL;
    };
    return {REDIRECT(module, CM_Get_Device_ID_List_SizeW, listSize),
            REDIRECT(module, CM_Get_Device_ID_ListW, list),
            REDIRECT(module, CM_Locate_DevNodeW, locate),
            REDIRECT(module, CM_Get_DevNode_PropertyW, property)};
}

Redirection FakeFirmware(HMODULE module, const std::vector<std::uint8_t>& table) {
    const DWORD header[] = {0x0300, static_cast<DWORD>(table.size())};
    std::string raw(reinterpret_cast<const char*>(header), sizeof header);
    raw.append(table.begin(), table.end());
    return REDIRECT(module, GetSystemFirmwareTable,
                    [raw](auto, DWORD provider, DWORD id, void* buffer, DWORD size) {
                        return provider == 0x52534D42 && id == 0 ? CopyIfItFits(raw, buffer, size)
                                                                 : 0;
                    });
}

Redirections FakeCountry(HMODULE module, const std::wstring& name) {
    const auto nation = [](auto, GEOCLASS kind) { return kind == GEOCLASS_NATION ? 94 : -1; };
    const auto info = [name](auto, GEOID id, GEOTYPE type, char* buffer, int size, auto) {
        if (id != 94 || type != GEO_FRIENDLYNAME) return 0;
        return WideCharToMultiByte(CP_ACP, 0, name.c_str(), -1, buffer, size, nullptr, nullptr);
    };
    return {REDIRECT(module, GetUserGeoID, nation), REDIRECT(module, GetGeoInfoA, info)};
}

}  // namespace Hox::Test
