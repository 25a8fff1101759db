// The AppX packages of all users. The calling thread needs a ComApartment that outlives these
// objects. Texts are UTF-8; what can't be read is nullopt.
#pragma once

#include <windows.h>

#include <wrl/client.h>

#include <optional>
#include <string>
#include <vector>

#include "providers/platform/package_interfaces.h"

namespace Hox {

class Package {
public:
    explicit Package(Microsoft::WRL::ComPtr<WinRt::IPackage> package)
        : package_(std::move(package)) {}

    std::optional<std::string> DisplayName() const;
    std::optional<std::string> PublisherDisplayName() const;
    std::optional<std::string> Version() const;
    std::optional<std::string> ResourceId() const;
    std::optional<std::string> InstalledPath() const;

private:
    Microsoft::WRL::ComPtr<WinRt::IPackage> package_;
};

// As many as can be listed: none when there is no package manager, or no right to ask it.
std::vector<Package> FindAllPackages();

}  // namespace Hox
