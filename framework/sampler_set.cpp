#include "framework/sampler_set.h"

#include <system_error>

namespace Hox {

void SamplerSet::Start(const std::string& event, IFramework& framework,
                       const std::function<std::string()>& buildNotice,
                       std::chrono::milliseconds interval) {
    const auto keepAlive = shared_from_this();
    // Another registration of the event may get in between the stop and the lock.
    for (;;) {
        Stop(event);
        const std::lock_guard lock(mutex_);
        if (ended_) return;
        if (std::shared_ptr<Sampler>& sampler = samplers_[event]; !sampler) {
            sampler = Sampler::Start(framework, buildNotice, interval);
            return;
        }
    }
}

void SamplerSet::Stop(const std::string& event) {
    const auto keepAlive = shared_from_this();
    std::unique_lock lock(mutex_);
    const std::shared_ptr<Sampler> sampler = samplers_[event];
    if (!sampler) return;
    lock.unlock();

    sampler->Stop();
    if (!sampler->Join()) {
        throw std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur));
    }

    lock.lock();
    if (samplers_[event] == sampler) samplers_[event].reset();
}

void SamplerSet::End() noexcept {
    std::map<std::string, std::shared_ptr<Sampler>> samplers;
    {
        const std::lock_guard lock(mutex_);
        ended_ = true;
        samplers.swap(samplers_);
    }
    for (const auto& [event, sampler] : samplers) {
        if (sampler) sampler->Stop();
    }
    for (const auto& [event, sampler] : samplers) {
        if (sampler && !sampler->Join()) sampler->JoinLater();
    }
}

}  // namespace Hox
