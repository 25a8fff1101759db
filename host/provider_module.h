#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

#include "framework/module_exports.h"

struct ProviderReleaser {
    void operator()(Hox::IProvider* provider) const { provider->Release(); }
};
using ProviderPtr = std::unique_ptr<Hox::IProvider, ProviderReleaser>;

// A loaded provider module. It must outlive its providers, and the exceptions that they raise:
// their code is in the module.
class ProviderModule {
public:
    explicit ProviderModule(const std::wstring& path);

    std::string Manifest() const;
    ProviderPtr CreateProvider(Hox::IFramework& framework, const std::string& providerClass,
                               const std::string& config) const;

private:
    std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)> library_;
    std::unique_ptr<IProviderApi, decltype(&ProviderApiDestroy)> api_{nullptr, nullptr};
};
