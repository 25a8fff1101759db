// What a provider module exports, and the API object that it hands out.
#pragma once

#include <cstdint>
#include <string>

#include "framework/framework_interface.h"
#include "framework/provider_interface.h"

class IProviderApi {
public:
    virtual ~IProviderApi() = default;

    // Copies the manifest text with its terminator. Only when *size is too small is it changed, to
    // the size needed; ask with a size of 0 and no buffer.
    virtual Hox::MarshalResult GetManifest(char* buffer, std::uint32_t* size) = 0;

    // The new provider has no reference yet, and may outlive this object.
    virtual Hox::IProvider* CreateProvider(Hox::IFramework* framework,
                                           const std::string& providerClass,
                                           const std::string& config) = 0;
};

namespace Hox {

inline constexpr std::int32_t kProviderApiRevision = 5;

}  // namespace Hox

extern "C" {

std::int64_t GetDllBuildType();

// A module_properties document, valid until the module is unloaded.
const char* GetDllProperties();

// The framework SDK's version, in four 16-bit fields.
std::int64_t GetDllVersion();

// The one export that each module defines for itself.
IProviderApi* ProviderApiCreate();

void ProviderApiDestroy(IProviderApi* api);

std::int32_t ProviderApiRevision();
}
