#include "framework/provider_api.h"
#include "framework/provider_base.h"
#include "providers/manifest.json.h"

namespace Hox {
namespace {

template <typename Provider>
IProvider* CreateProviderInstance(IFramework* framework, const std::string& config) {
    return new ProviderBase(std::make_unique<Provider>(framework, config));
}

// Each class also has its entry in manifest.json.
const ProviderFactoryRegistry kProviderRegistry = {};

}  // namespace
}  // namespace Hox

IProviderApi* ProviderApiCreate() {
    return new Hox::ProviderApi(Hox::ProviderManifest, &Hox::kProviderRegistry);
}
