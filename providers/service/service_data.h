#pragma once

#include "providers/common/inventory_provider.h"

namespace Hox {

// Vestra.Dxa.Service: the services and drivers known to the service manager.
class ServiceData final : public InventoryProvider {
public:
    ServiceData(IFramework* framework, const std::string& config);
};

}  // namespace Hox
