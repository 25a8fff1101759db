#include "tests/support/real_machine.h"

#include <stdexcept>

#include "framework/unique_handle.h"
#include "tests/support/loaded_module.h"

namespace Hox::Test {
namespace {

using ServiceHandle = UniqueHandle<SC_HANDLE, CloseServiceHandle>;

void Require(DWORD error, const char* call) {
    if (error != ERROR_SUCCESS) throw std::runtime_error(call + (": " + std::to_string(error)));
}

DWORD RunMsiexec(const std::wstring& action, const std::wstring& package) {
    std::wstring command = L"msiexec " + action + L" " + package + L" /qn";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        return GetLastError();
    }
    const UniqueHandle<HANDLE, CloseHandle> process{started.hProcess}, thread{started.hThread};
    WaitForSingleObject(process.get(), INFINITE);
    DWORD result = ERROR_GEN_FAILURE;
    GetExitCodeProcess(process.get(), &result);
    return result;
}

}  // namespace

TempKey::TempKey(std::wstring path, const std::map<std::wstring, std::wstring>& texts)
    : path_(std::move(path)) {
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, path_.c_str());  // Left by a run that was cut short.
    HKEY key = nullptr;
    Require(RegCreateKeyW(HKEY_LOCAL_MACHINE, path_.c_str(), &key), "RegCreateKey");
    RegCloseKey(key);
    for (const auto& [name, text] : texts) Set(name.c_str(), REG_SZ, text + L'\0');
}

TempKey::~TempKey() {
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, path_.c_str());
}

void TempKey::Set(const wchar_t* name, DWORD type, std::wstring_view data) const {
    // Followed by a terminator, the data would be stored with it.
    const std::wstring padded = std::wstring(data) + L'!';
    Require(RegSetKeyValueW(HKEY_LOCAL_MACHINE, path_.c_str(), name, type, padded.data(),
                            static_cast<DWORD>(data.size() * sizeof(wchar_t))),
            "RegSetKeyValue");
}

TempService::TempService(const std::wstring& name, const std::wstring& displayName,
                         const std::wstring& imagePath, std::wstring description, DWORD type) {
    const ServiceHandle manager{OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS)};
    if (const ServiceHandle leftOver{OpenServiceW(manager.get(), name.c_str(), DELETE)}) {
        DeleteService(leftOver.get());
    }
    service_ = CreateServiceW(manager.get(), name.c_str(), displayName.c_str(), SERVICE_ALL_ACCESS,
                              type, SERVICE_DEMAND_START, SERVICE_ERROR_IGNORE, imagePath.c_str(),
                              nullptr, nullptr, nullptr, nullptr, nullptr);
    if (!service_) Require(GetLastError(), "CreateService");
    SERVICE_DESCRIPTIONW text{description.data()};
    ChangeServiceConfig2W(service_, SERVICE_CONFIG_DESCRIPTION, &text);
}

TempService::~TempService() {
    DeleteService(service_);
    CloseServiceHandle(service_);
}

InstalledProduct::InstalledProduct() {
    Require(RunMsiexec(L"/i", source_.Copy(BesideProgram(L"product.msi"), L"product.msi")),
            "msiexec");
}

InstalledProduct::~InstalledProduct() {
    RunMsiexec(L"/x", source_.Path(L"product.msi"));
}

}  // namespace Hox::Test
