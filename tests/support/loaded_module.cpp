#include "tests/support/loaded_module.h"

#include <stdexcept>

namespace Hox::Test {

std::wstring BesideProgram(const std::wstring& name) {
    wchar_t buffer[MAX_PATH];
    const std::wstring program(buffer, GetModuleFileNameW(nullptr, buffer, MAX_PATH));
    return program.substr(0, program.rfind(L'\\') + 1) + name;
}

LoadedModule::LoadedModule(const std::wstring& path) : handle_(LoadLibraryW(path.c_str())) {
    if (!handle_) throw std::runtime_error("LoadLibrary: " + std::to_string(GetLastError()));
}

LoadedModule::~LoadedModule() {
    FreeLibrary(handle_);
}

ProviderPtr LoadedModule::Create(IFramework& framework, const std::string& providerClass,
                                 const std::string& config) const {
    const std::unique_ptr<IProviderApi, void (*)(IProviderApi*)> api{
        EXPORT_OF(*this, ProviderApiCreate)(), EXPORT_OF(*this, ProviderApiDestroy)};
    return Hold(api->CreateProvider(&framework, providerClass, config));
}

}  // namespace Hox::Test
