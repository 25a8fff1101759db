#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/module_exports.h"

namespace Hox {

using ProviderFactory = std::function<IProvider*(IFramework* framework, const std::string& config)>;
using ProviderFactoryRegistry = std::map<std::string, ProviderFactory>;

class ProviderApi final : public IProviderApi {
public:
    // The registry must outlive this object and not change.
    ProviderApi(std::string manifest, const ProviderFactoryRegistry* registry);
    ~ProviderApi() override;

    MarshalResult GetManifest(char* buffer, std::uint32_t* size) override;
    IProvider* CreateProvider(IFramework* framework, const std::string& providerClass,
                              const std::string& config) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Hox
