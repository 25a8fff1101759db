#include "framework/provider_api.h"

#include <cstring>

#include "framework/exceptions.h"

namespace Hox {

struct ProviderApi::Impl {
    Impl(std::string manifestText, const ProviderFactoryRegistry* factories)
        : manifest(std::move(manifestText)), registry(factories) {}
    virtual ~Impl() = default;

    std::string manifest;
    const ProviderFactoryRegistry* registry;
};

ProviderApi::ProviderApi(std::string manifest, const ProviderFactoryRegistry* registry)
    : impl_(std::make_unique<Impl>(std::move(manifest), registry)) {}

ProviderApi::~ProviderApi() = default;

MarshalResult ProviderApi::GetManifest(char* buffer, std::uint32_t* size) {
    if (!size) return MarshalResult::NullPointer;
    const auto needed = static_cast<std::uint32_t>(impl_->manifest.size() + 1);
    if (*size < needed) {
        *size = needed;
        return MarshalResult::BufferTooSmall;
    }
    if (!buffer) return MarshalResult::NullPointer;
    std::memcpy(buffer, impl_->manifest.c_str(), needed);
    return MarshalResult::Copied;
}

IProvider* ProviderApi::CreateProvider(IFramework* framework, const std::string& providerClass,
                                       const std::string& config) {
    // The framework's own class is the only one that can exist before there is a framework.
    if (framework || providerClass == "Vestra.Hox.Framework") {
        const auto entry = impl_->registry->find(providerClass);
        if (entry != impl_->registry->end() && entry->second) {
            return entry->second(framework, config);
        }
    }
    throw FrameworkException("Failed to create instance of " + providerClass, kFrameworkErrorCode);
}

}  // namespace Hox

void ProviderApiDestroy(IProviderApi* api) {
    delete api;
}

std::int32_t ProviderApiRevision() {
    return Hox::kProviderApiRevision;
}
