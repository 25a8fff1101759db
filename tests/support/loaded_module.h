#pragma once

#include <windows.h>

#include <string>

#include "framework/module_exports.h"
#include "tests/support/recording_framework.h"

namespace Hox::Test {

inline constexpr wchar_t kModuleName[] = L"InventoryProviders.dll";

// A path in the folder of the running program, where the build puts the DLL and the fixtures.
std::wstring BesideProgram(const std::wstring& name);

// A provider DLL, loaded the way a host loads it.
class LoadedModule {
public:
    explicit LoadedModule(const std::wstring& path = BesideProgram(kModuleName));
    LoadedModule(const LoadedModule&) = delete;
    ~LoadedModule();

    operator HMODULE() const { return handle_; }

    template <typename Function>
    Function Export(const char* name) const {
        return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(handle_, name)));
    }

    // The provider outlives the API object that made it.
    ProviderPtr Create(IFramework& framework, const std::string& providerClass,
                       const std::string& config = "{}") const;

private:
    HMODULE handle_;
};

}  // namespace Hox::Test

#define EXPORT_OF(module, function) (module).Export<decltype(&function)>(#function)
