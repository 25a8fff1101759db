#pragma once

#include "providers/common/inventory_provider.h"

namespace Hox {

// Vestra.Dxa.Driver: the present devices and their drivers.
class DriverData final : public InventoryProvider {
public:
    DriverData(IFramework* framework, const std::string& config);
};

}  // namespace Hox
