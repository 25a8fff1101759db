#include "tests/support/windows_calls.h"

#include <bcrypt.h>
#include <cfgmgr32.h>
#include <msi.h>
#include <msiquery.h>
#include <oleauto.h>
#include <roapi.h>
#include <winstring.h>
#include <winsvc.h>

#include "tests/support/fake_com.h"

namespace Hox::Test {

#define FAILS_WITH(function, failure)                                                     \
    REDIRECT(module, function, [this](auto real, auto... all) -> decltype(real(all...)) { \
        if (!Fails(#function)) return real(all...);                                       \
        SetLastError(ERROR_ACCESS_DENIED);                                                \
        return failure;                                                                   \
    })

FailingCall::FailingCall(HMODULE module, std::size_t indexToFail)
    : indexToFail_(indexToFail),
      redirections_{
          FAILS_WITH(RegOpenKeyExW, ERROR_ACCESS_DENIED),
          FAILS_WITH(RegQueryInfoKeyA, ERROR_ACCESS_DENIED),
          FAILS_WITH(RegEnumKeyExW, ERROR_ACCESS_DENIED),
          FAILS_WITH(RegQueryValueExA, ERROR_ACCESS_DENIED),
          FAILS_WITH(MsiGetProductInfoA, ERROR_FUNCTION_FAILED),
          FAILS_WITH(MsiOpenDatabaseA, ERROR_FUNCTION_FAILED),
          FAILS_WITH(MsiDatabaseOpenViewA, ERROR_FUNCTION_FAILED),
          FAILS_WITH(MsiViewExecute, ERROR_FUNCTION_FAILED),
          FAILS_WITH(MsiViewFetch, ERROR_FUNCTION_FAILED),
          FAILS_WITH(MsiRecordGetStringA, ERROR_FUNCTION_FAILED),
          FAILS_WITH(GetFileAttributesW, INVALID_FILE_ATTRIBUTES),
          FAILS_WITH(FindFirstFileW, INVALID_HANDLE_VALUE),
          FAILS_WITH(FindNextFileW, FALSE),
          FAILS_WITH(CoInitializeEx, E_OUTOFMEMORY),
          FAILS_WITH(CoCreateInstance, E_FAIL),
          FAILS_WITH(CoSetProxyBlanket, E_FAIL),
          FAILS_WITH(SysAllocString, nullptr),
          FAILS_WITH(WindowsCreateString, E_OUTOFMEMORY),
          FAILS_WITH(RoActivateInstance, E_FAIL),
          FAILS_WITH(OpenSCManagerA, nullptr),
          FAILS_WITH(EnumServicesStatusExA, FALSE),
          FAILS_WITH(OpenServiceA, nullptr),
          FAILS_WITH(QueryServiceConfigA, FALSE),
          FAILS_WITH(QueryServiceConfig2A, FALSE),
          FAILS_WITH(GetEnvironmentVariableA, 0),
          FAILS_WITH(GetFileVersionInfoSizeA, 0),
          FAILS_WITH(GetFileVersionInfoA, FALSE),
          FAILS_WITH(VerQueryValueA, FALSE),
          FAILS_WITH(GetSystemFirmwareTable, 0),
          FAILS_WITH(GetTimeZoneInformation, TIME_ZONE_ID_INVALID),
          FAILS_WITH(GetUserGeoID, GEOID_NOT_AVAILABLE),
          FAILS_WITH(GetGeoInfoA, 0),
          FAILS_WITH(CM_Get_Device_ID_List_SizeW, CR_FAILURE),
          FAILS_WITH(CM_Get_Device_ID_ListW, CR_FAILURE),
          FAILS_WITH(CM_Locate_DevNodeW, CR_FAILURE),
          FAILS_WITH(CM_Get_DevNode_PropertyW, CR_FAILURE),
          FAILS_WITH(FileTimeToLocalFileTime, FALSE),
          FAILS_WITH(FileTimeToSystemTime, FALSE),
          FAILS_WITH(CreateFileW, INVALID_HANDLE_VALUE),
          FAILS_WITH(GetFileType, FILE_TYPE_UNKNOWN),
          FAILS_WITH(GetFileSizeEx, FALSE),
          FAILS_WITH(GetFileInformationByHandle, FALSE),
          FAILS_WITH(ReadFile, FALSE),
          FAILS_WITH(BCryptOpenAlgorithmProvider, STATUS_NO_MEMORY),
          FAILS_WITH(BCryptCreateHash, STATUS_NO_MEMORY),
          FAILS_WITH(BCryptHashData, STATUS_NO_MEMORY),
          FAILS_WITH(BCryptFinishHash, STATUS_NO_MEMORY),
      } {
    FakeObject::shouldFail = [this](const std::string& name) { return Fails(name); };
}

FailingCall::~FailingCall() {
    FakeObject::shouldFail = nullptr;
}

bool FailingCall::Fails(const std::string& name) {
    calls_.push_back(name);
    return calls_.size() - 1 == indexToFail_;
}

// The condition speaks of the call's `result`.
#define OPENS_IN(binary, function, kind, condition)             \
    REDIRECT(binary, function, [this](auto real, auto... all) { \
        const auto result = real(all...);                       \
        balances_[kind] += (condition);                         \
        return result;                                          \
    })
#define OPENS(function, kind, condition) OPENS_IN(module, function, kind, condition)

#define CLOSES(function, kind)                                  \
    REDIRECT(module, function, [this](auto real, auto... all) { \
        --balances_[kind];                                      \
        return real(all...);                                    \
    })

HandleLedger::HandleLedger(HMODULE module)
    : redirections_{
          OPENS(RegOpenKeyExW, "key", result == ERROR_SUCCESS),
          CLOSES(RegCloseKey, "key"),
          OPENS(MsiOpenDatabaseA, "installer", result == ERROR_SUCCESS),
          OPENS(MsiDatabaseOpenViewA, "installer", result == ERROR_SUCCESS),
          OPENS(MsiViewFetch, "installer", result == ERROR_SUCCESS),
          CLOSES(MsiCloseHandle, "installer"),
          OPENS(FindFirstFileW, "search", result != INVALID_HANDLE_VALUE),
          CLOSES(FindClose, "search"),
          OPENS(CoInitializeEx, "COM", SUCCEEDED(result)),
          CLOSES(CoUninitialize, "COM"),
          OPENS(SysAllocString, "BSTR", result != nullptr),
          CLOSES(SysFreeString, "BSTR"),
          // The stand-ins make the strings and values that the module must free.
          OPENS_IN(GetModuleHandleW(nullptr), SysAllocString, "VARIANT", result != nullptr),
          REDIRECT(module, VariantClear,
                   [this](auto real, VARIANT* value) {
                       balances_["VARIANT"] -= value->vt == VT_BSTR;
                       return real(value);
                   }),
          OPENS_IN(GetModuleHandleW(nullptr), WindowsCreateString, "HSTRING", SUCCEEDED(result)),
          OPENS(WindowsCreateString, "HSTRING", SUCCEEDED(result)),
          CLOSES(WindowsDeleteString, "HSTRING"),
          OPENS(OpenSCManagerA, "service", result != nullptr),
          OPENS(OpenServiceA, "service", result != nullptr),
          CLOSES(CloseServiceHandle, "service"),
          OPENS(BCryptOpenAlgorithmProvider, "algorithm", BCRYPT_SUCCESS(result)),
          CLOSES(BCryptCloseAlgorithmProvider, "algorithm"),
          OPENS(BCryptCreateHash, "hash", BCRYPT_SUCCESS(result)),
          CLOSES(BCryptDestroyHash, "hash"),
          // The thread library closes handles of its own, so files are known by their value.
          OPENS(CreateFileW, "file", files_.emplace_back(result) != INVALID_HANDLE_VALUE),
          REDIRECT(module, CloseHandle,
                   [this](auto real, HANDLE handle) {
                       balances_["file"] -= std::erase(files_, handle);
                       return real(handle);
                   }),
      } {}

std::map<std::string, int> HandleLedger::Imbalances() const {
    auto imbalances = balances_;
    imbalances["COM object"] = FakeObject::live;
    std::erase_if(imbalances, [](const auto& entry) { return entry.second == 0; });
    return imbalances;
}

}  // namespace Hox::Test
