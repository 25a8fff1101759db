#pragma once

#include "providers/common/inventory_provider.h"

namespace Hox {

// Vestra.Dxa.Firmware: the firmware components that the SMBIOS table lists.
class FVData final : public InventoryProvider {
public:
    FVData(IFramework* framework, const std::string& config);
};

}  // namespace Hox
