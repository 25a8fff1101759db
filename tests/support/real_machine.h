// Real registry keys, services and installed products, which are removed again.
#pragma once

#include <windows.h>

#include <winsvc.h>

#include <map>
#include <string>

#include "tests/support/temp_folder.h"

namespace Hox::Test {

// A key under HKEY_LOCAL_MACHINE, with text values.
class TempKey {
public:
    explicit TempKey(std::wstring path, const std::map<std::wstring, std::wstring>& texts = {});
    TempKey(const TempKey&) = delete;
    ~TempKey();

    void Set(const wchar_t* name, DWORD type, std::wstring_view data) const;

private:
    std::wstring path_;
};

inline const std::wstring kUninstall64 = LR"(Software\Microsoft\Windows\CurrentVersion\Uninstall\)";
inline const std::wstring kUninstall32 =
    LR"(Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall\)";

class TempService {
public:
    TempService(const std::wstring& name, const std::wstring& displayName,
                const std::wstring& imagePath, std::wstring description = {},
                DWORD type = SERVICE_WIN32_OWN_PROCESS);
    TempService(const TempService&) = delete;
    ~TempService();

private:
    SC_HANDLE service_;
};

// The installer package of tests/fixtures, installed by msiexec.
class InstalledProduct {
public:
    static constexpr char kCode[] = "6F1C2B3A-4D5E-4F60-8A71-92B3C4D5E6F7";

    InstalledProduct();
    InstalledProduct(const InstalledProduct&) = delete;
    ~InstalledProduct();

private:
    const TempFolder source_;
};

}  // namespace Hox::Test
