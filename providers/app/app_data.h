#pragma once

#include "providers/common/inventory_provider.h"

namespace Hox {

// Vestra.Dxa.App: the installed applications.
class AppData final : public InventoryProvider {
public:
    AppData(IFramework* framework, const std::string& config);

    // Unlike the other providers, this one reports how each collection of its document went.
    void CollectData(bool silent) override;

private:
    void FillDocument(nlohmann::json& document);
};

}  // namespace Hox
