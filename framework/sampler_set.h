#pragma once

#include <map>

#include "framework/sampler.h"

namespace Hox {

// The samplers of one provider, by event name. Own it through a std::shared_ptr: a call that waits
// for a sampler keeps the set alive, since that sampler's notice may destroy the provider.
class SamplerSet : public std::enable_shared_from_this<SamplerSet> {
public:
    // Both wait for the event's running sampler. Where that wait could never end they raise
    // std::system_error; the sampler then ends after its notice, and the next stop joins it.
    void Start(const std::string& event, IFramework& framework,
               const std::function<std::string()>& buildNotice, std::chrono::milliseconds interval);
    void Stop(const std::string& event);

    // Stops and joins every sampler, and makes later starts do nothing.
    void End() noexcept;

private:
    // Never held while a thread is joined, since that thread may be in a notice that calls back.
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Sampler>> samplers_;  // Null when not sampled.
    bool ended_ = false;
};

}  // namespace Hox
