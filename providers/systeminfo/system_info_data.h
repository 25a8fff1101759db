#pragma once

#include "providers/common/inventory_provider.h"

namespace Hox {

// Vestra.Dxa.SystemInfo: the system's and baseboard's identity, the time zone and the country.
class SystemInfoData final : public InventoryProvider {
public:
    SystemInfoData(IFramework* framework, const std::string& config);
};

}  // namespace Hox
