#include "provider_module.h"

#include "framework/exceptions.h"

namespace {

[[noreturn]] void RaiseLastError(const char* message, const char* subject = "") {
    const auto code = static_cast<std::int32_t>(GetLastError());
    throw Hox::HoxException(std::string(message) + subject, code);
}

template <typename Function>
Function* FindExport(HMODULE library, const char* name) {
    const FARPROC address = GetProcAddress(library, name);
    if (!address) RaiseLastError("The provider module doesn't export ", name);
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(address));
}

}  // namespace

ProviderModule::ProviderModule(const std::wstring& path)
    : library_(LoadLibraryW(path.c_str()), &FreeLibrary) {
    const HMODULE library = library_.get();
    if (!library) RaiseLastError("Can't load the provider module");

    const auto revision = FindExport<decltype(ProviderApiRevision)>(library, "ProviderApiRevision");
    const auto create = FindExport<decltype(ProviderApiCreate)>(library, "ProviderApiCreate");
    const auto destroy = FindExport<decltype(ProviderApiDestroy)>(library, "ProviderApiDestroy");
    if (revision() != Hox::kProviderApiRevision) {
        throw Hox::HoxException("The provider module has another API revision",
                                ERROR_REVISION_MISMATCH);
    }
    try {
        api_ = {create(), destroy};
    } catch (const std::exception& error) {
        throw std::runtime_error(error.what());  // The module's own must not outlive the module.
    }
}

std::string ProviderModule::Manifest() const {
    std::uint32_t size = 0;
    api_->GetManifest(nullptr, &size);
    std::string manifest(size, '\0');
    api_->GetManifest(manifest.data(), &size);
    return manifest.c_str();
}

ProviderPtr ProviderModule::CreateProvider(Hox::IFramework& framework,
                                           const std::string& providerClass,
                                           const std::string& config) const {
    Hox::IProvider* provider = api_->CreateProvider(&framework, providerClass, config);
    provider->AddRef();
    return ProviderPtr{provider};
}
