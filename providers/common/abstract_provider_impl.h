#pragma once

#include <mutex>

#include "framework/provider_delegate.h"
#include "providers/common/provider_filter.h"
#include "providers/common/status_reporter.h"

namespace Hox {

inline constexpr std::uint32_t kStatusHoxException = 701;
inline constexpr std::uint32_t kStatusException = 702;
inline constexpr std::uint32_t kStatusUnknownException = 703;
inline constexpr std::uint32_t kStatusUnwritableOutput = 704;
inline constexpr std::uint32_t kStatusInfo = 705;

// A provider whose data document is collected on first use and then kept.
class AbstractProviderImpl : public ProviderDelegate {
public:
    AbstractProviderImpl(IFramework* framework, const ProviderSchemaMap& schemas,
                         const std::string& config);

    // Collects whenever the document is null. Threads that arrive meanwhile wait for that result.
    void RefreshData(const std::string& path) override;
    std::string ExecuteCommand(const std::string& path, const std::string& command) override = 0;

    // Raises nothing: a collection that fails leaves the document cleared.
    virtual void CollectAndNotify(bool silent, const std::string& path);

    // Fills the document from a fresh, unfiltered collection.
    virtual void CollectData(bool silent) = 0;

    virtual StatusReporter* GetStatusReporter() = 0;
    virtual bool CanCollect() { return true; }

    // Replaces invalid UTF-8 by U+FFFD.
    virtual void SanitizeOutput(nlohmann::json& document);

    virtual void RegisterCommonStatusFormats();
    virtual void ApplyBlockedFilter(ProviderFilter& filter, const nlohmann::json& command);
    virtual void ApplyManufacturerFilter(ProviderFilter& filter, const nlohmann::json& command);

protected:
    // Parses a command and keeps it as the last one. The caller works on what is returned, since
    // another thread's command may replace the kept one at any time.
    std::shared_ptr<const nlohmann::json> AcceptCommand(const std::string& text);

private:
    std::mutex lastCommandMutex_;
    std::shared_ptr<const nlohmann::json> lastCommand_;
};

}  // namespace Hox
