#include "framework/provider_api.h"
#include "framework/provider_base.h"
#include "providers/app/app_data.h"
#include "providers/driver/driver_data.h"
#include "providers/firmware/fv_data.h"
#include "providers/manifest.json.h"
#include "providers/os/os_data.h"
#include "providers/service/service_data.h"
#include "providers/systeminfo/system_info_data.h"

namespace Hox {
namespace {

template <typename Provider>
IProvider* CreateProviderInstance(IFramework* framework, const std::string& config) {
    return new ProviderBase(std::make_unique<Provider>(framework, config));
}

// Each class also has its entry in manifest.json.
const ProviderFactoryRegistry kProviderRegistry = {
    {"Vestra.Dxa.App", CreateProviderInstance<AppData>},
    {"Vestra.Dxa.Service", CreateProviderInstance<ServiceData>},
    {"Vestra.Dxa.OS", CreateProviderInstance<OSData>},
    {"Vestra.Dxa.Firmware", CreateProviderInstance<FVData>},
    {"Vestra.Dxa.SystemInfo", CreateProviderInstance<SystemInfoData>},
    {"Vestra.Dxa.Driver", CreateProviderInstance<DriverData>},
};

}  // namespace
}  // namespace Hox

IProviderApi* ProviderApiCreate() {
    return new Hox::ProviderApi(Hox::ProviderManifest, &Hox::kProviderRegistry);
}
