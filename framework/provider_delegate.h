#pragma once

#include <pthread.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/framework_interface.h"
#include "framework/provider_interface.h"

namespace Hox {

class SamplerSet;

using ProviderSchemaMap = std::map<SchemaKind, std::string>;

// MinGW never destroys a std::recursive_mutex, and one that was ever waited for holds a handle.
struct RecursiveMutex : std::recursive_mutex {
    static_assert(std::is_trivially_destructible_v<std::recursive_mutex>);
    ~RecursiveMutex() { pthread_mutex_destroy(native_handle()); }
};

// A writable reference to a data document, which is locked for as long as this lives. The lock is
// recursive. Don't call the host while holding one.
class LockedDocument {
public:
    LockedDocument(std::recursive_mutex& mutex, nlohmann::json& document)
        : lock_(mutex), document_(document) {}

    nlohmann::json& operator*() const { return document_; }
    nlohmann::json* operator->() const { return &document_; }

private:
    std::lock_guard<std::recursive_mutex> lock_;
    nlohmann::json& document_;
};

// The base class of every provider. ProviderBase checks the host's requests and forwards them to
// the virtual operations, on the host's threads; RefreshData also runs on the sampling threads.
class ProviderDelegate {
public:
    // Announces each schema to the host. The framework must outlive the provider.
    ProviderDelegate(IFramework* framework, const ProviderSchemaMap& schemas,
                     const std::string& config, const std::string& capabilities);
    virtual ~ProviderDelegate();

    virtual void OnPassThrough(void* /*arguments*/) {}
    virtual void RefreshData(const std::string& /*path*/) {}

    // The defaults raise ProviderException.
    virtual void SetValue(const std::string& path, const char* value);
    virtual void SetValue(const std::string& path, const std::string& value);
    virtual void SetValue(const std::string& path, double value);
    virtual void SetValue(const std::string& path, std::int64_t value);
    virtual void SetValue(const std::string& path, bool value);
    virtual std::string ExecuteCommand(const std::string& path, const std::string& command);

    virtual void OnRegisterForEvent(const std::string& /*event*/) {}
    virtual void OnEventSettings(const std::string& /*event*/, const std::string& /*settings*/) {}
    virtual void OnUnregisterForEvent(const std::string& /*event*/) {}

    virtual void RegisterForEvent(const std::string& event, const std::string& settings);
    virtual void UnregisterForEvent(const std::string& event);

    // Stops and joins every sampling thread, for good. The owner calls this before destroying the
    // provider: by the time this class's destructor runs, what the threads call is already gone.
    void EndSampling() noexcept;

    nlohmann::json& GetConfig() { return config_; }
    IFramework* GetFramework() const { return framework_; }
    LockedDocument GetDataDocument() { return {namespaceMutex_, namespace_}; }

    // Null for a kind without a schema.
    const nlohmann::json& GetSchemaForKind(SchemaKind kind) const;

protected:
    // For constructors only: afterwards the schemas are read without a lock.
    void UpdateSchema(SchemaKind kind, const std::string& text);

private:
    void ValidateCapabilities();
    void ValidateInit();

    bool IsGenericEvent(const std::string& event) const;

    // The provider may have been destroyed by the time these two return.
    void StartSamplingThread(const std::string& event, std::int32_t interval);
    void StopSamplingThread(const std::string& event);

    std::string BuildSamplingNotice(const std::string& event);

    IFramework* const framework_;

    RecursiveMutex namespaceMutex_;
    nlohmann::json namespace_;

    // Fixed once the provider is constructed.
    nlohmann::json config_;
    nlohmann::json capabilities_;
    std::map<SchemaKind, nlohmann::json> schemas_;
    std::vector<std::string> genericEvents_;

    const std::shared_ptr<SamplerSet> samplingThreads_;
};

}  // namespace Hox
