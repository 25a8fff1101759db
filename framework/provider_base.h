#pragma once

#include <atomic>
#include <memory>

#include "framework/provider_delegate.h"
#include "framework/provider_interface.h"

namespace Hox {

// The object that a host holds. It checks each path against the provider's data document and each
// request and answer against the provider's schemas, and leaves the work to the provider.
class ProviderBase final : public IProviderMarshaled {
public:
    // Has the host create the child nodes of the provider's configuration, and waits for them.
    explicit ProviderBase(std::unique_ptr<ProviderDelegate> delegate);

    std::uint32_t AddRef() override;
    std::uint32_t Release() override;

    std::string GetModuleProperties() override;
    std::string GetData(const std::string& path) override;
    std::string GetSchema(const std::string& path, SchemaKind kind) override;
    std::string GetPathInfo(const std::string& path) override;
    std::string ExecuteCommand(const std::string& path, const std::string& command) override;

    void SetValue(const std::string& path, const char* value) override;
    void SetValue(const std::string& path, const std::string& value) override;
    void SetValue(const std::string& path, double value) override;
    void SetValue(const std::string& path, std::int64_t value) override;
    void SetValue(const std::string& path, bool value) override;

    void RegisterForEvent(const std::string& event, void*, void*,
                          const std::string& settings) override;
    void UnregisterForEvent(const std::string& event) override;
    void PassThrough(void* arguments) override;

    MarshalResult GetModulePropertiesMarshaled(void*, char* buffer, std::uint32_t* size) override;
    MarshalResult GetDataMarshaled(const std::string& path, char* buffer,
                                   std::uint32_t* size) override;
    MarshalResult GetSchemaMarshaled(const std::string& path, SchemaKind kind, char* buffer,
                                     std::uint32_t* size) override;
    MarshalResult GetPathInfoMarshaled(const std::string& path, char* buffer,
                                       std::uint32_t* size) override;
    MarshalResult ExecuteCommandMarshaled(const std::string& path, const std::string& command,
                                          char* buffer, std::uint32_t* size) override;

    virtual ~ProviderBase();

private:
    void RequirePath(const std::string& path);
    bool IsEventKnown(const std::string& event) const;
    void ValidateAgainstSchema(SchemaKind kind, const nlohmann::json& instance) const;
    void ValidateAgainstSchema(SchemaKind kind, const std::string& text) const;

    template <typename Value>
    void SetCheckedValue(const std::string& path, const Value& value);

    const std::unique_ptr<ProviderDelegate> delegate_;

    // The count, in the low half. The last Release leaves kBeingDestroyed in its place, since the
    // notices that it waits for may still take and drop references.
    static constexpr std::uint64_t kBeingDestroyed = std::uint64_t{1} << 32;
    std::atomic<std::uint64_t> references_ = 0;
};

}  // namespace Hox
