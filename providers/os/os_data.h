#pragma once

#include "providers/common/inventory_provider.h"

namespace Hox {

// Vestra.Dxa.OS: the operating system.
class OSData final : public InventoryProvider {
public:
    OSData(IFramework* framework, const std::string& config);
};

}  // namespace Hox
