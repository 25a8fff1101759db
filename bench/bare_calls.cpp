#include "bench/bare_calls.h"

#include <windows.h>

#include <bcrypt.h>
#include <winsvc.h>

#include <map>
#include <span>
#include <vector>

namespace Hox::Bench {
namespace {

template <typename Visit>
void ForEachSubkey(const char* path, Visit visit) {
    constexpr REGSAM kAccess = KEY_READ | KEY_WOW64_64KEY;
    HKEY root = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, kAccess, &root) != ERROR_SUCCESS) return;
    for (DWORD index = 0;; ++index) {
        char name[MAX_PATH];
        DWORD size = sizeof name;
        if (RegEnumKeyExA(root, index, name, &size, nullptr, nullptr, nullptr, nullptr)) break;
        HKEY key = nullptr;
        if (RegOpenKeyExA(root, name, 0, kAccess, &key) != ERROR_SUCCESS) continue;
        RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, &size, nullptr, nullptr);
        visit(name, key);
        RegCloseKey(key);
    }
    RegCloseKey(root);
}

std::string ReadValue(HKEY key, const char* name) {
    char text[MAX_PATH] = {};
    DWORD size = sizeof text - 1;
    RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
    return text;
}

void ReadConfiguration(SC_HANDLE manager, const char* name) {
    const SC_HANDLE service = OpenServiceA(manager, name, SERVICE_QUERY_CONFIG);
    alignas(QUERY_SERVICE_CONFIGA) BYTE buffer[8192];
    DWORD size = 0;
    QueryServiceConfigA(service, nullptr, 0, &size);
    QueryServiceConfigA(service, reinterpret_cast<QUERY_SERVICE_CONFIGA*>(buffer), size, &size);
    QueryServiceConfig2A(service, SERVICE_CONFIG_DESCRIPTION, nullptr, 0, &size);
    QueryServiceConfig2A(service, SERVICE_CONFIG_DESCRIPTION, buffer, size, &size);
    CloseServiceHandle(service);
}

bool ReadVersion(const std::string& path) {
    std::vector<char> block(GetFileVersionInfoSizeA(path.c_str(), nullptr));
    if (block.empty()) return false;
    GetFileVersionInfoA(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data());
    for (const char* subBlock :
         {R"(\)", R"(\VarFileInfo\Translation)", R"(\StringFileInfo\040904b0\LegalCopyright)"}) {
        void* value = nullptr;
        UINT size = 0;
        VerQueryValueA(block.data(), subBlock, &value, &size);
    }
    return true;
}

}  // namespace

std::size_t ReadUninstallEntries() {
    std::size_t count = 0;
    for (const char* path :
         {R"(Software\Microsoft\Windows\CurrentVersion\Uninstall)",
          R"(Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall)"}) {
        ForEachSubkey(path, [&](const char*, HKEY key) {
            count += !ReadValue(key, "DisplayName").empty();
            for (const char* name : {"Publisher", "DisplayVersion", "UninstallString"}) {
                ReadValue(key, name);
            }
        });
    }
    return count;
}

std::size_t ReadServices() {
    const SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ENUMERATE_SERVICE);
    std::vector<BYTE> buffer;
    DWORD needed = 0;
    DWORD count = 0;
    for (int call = 0; call < 2; ++call) {
        buffer.resize(needed);
        EnumServicesStatusExA(manager, SC_ENUM_PROCESS_INFO, 0x3FF, SERVICE_STATE_ALL,
                              buffer.data(), needed, &needed, &count, nullptr, nullptr);
    }
    const std::span entries(reinterpret_cast<ENUM_SERVICE_STATUS_PROCESSA*>(buffer.data()), count);
    for (const auto& entry : entries) ReadConfiguration(manager, entry.lpServiceName);
    CloseServiceHandle(manager);

    std::map<std::string, std::string> images;
    ForEachSubkey(R"(System\CurrentControlSet\Services)",
                  [&](const char* name, HKEY key) { images[name] = ReadValue(key, "ImagePath"); });
    std::size_t versioned = 0;
    for (const auto& entry : entries) versioned += ReadVersion(images[entry.lpServiceName]);
    return versioned;
}

std::size_t HashFile(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    BCRYPT_HASH_HANDLE hash = nullptr;
    BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0);
    BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0);

    std::vector<BYTE> block(256 * 1024);
    std::size_t total = 0;
    for (DWORD read = 0;
         ReadFile(file, block.data(), static_cast<DWORD>(block.size()), &read, nullptr) && read;
         total += read) {
        BCryptHashData(hash, block.data(), read, 0);
    }
    BCryptFinishHash(hash, block.data(), 32, 0);

    BCryptDestroyHash(hash);
    BCryptCloseAlgorithmProvider(algorithm, 0);
    CloseHandle(file);
    return total;
}

}  // namespace Hox::Bench
