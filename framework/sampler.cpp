#include "framework/sampler.h"

#include "framework/background_work.h"

namespace Hox {
namespace {

// Null on the host's threads.
thread_local Sampler* currentSampler = nullptr;

}  // namespace

std::shared_ptr<Sampler> Sampler::Start(IFramework& framework,
                                        std::function<std::string()> buildNotice,
                                        std::chrono::milliseconds interval) {
    auto sampler = std::make_shared<Sampler>();
    sampler->thread_ = std::thread(&Sampler::SamplingLoop, sampler, std::ref(framework),
                                   std::move(buildNotice), interval);
    return sampler;
}

void Sampler::Stop() {
    {
        const std::lock_guard lock(runningMutex_);
        running_ = false;
    }
    runningChanged_.notify_one();
}

bool Sampler::Join() {
    Sampler* const caller = currentSampler;
    if (caller) {
        const std::lock_guard lock(waitsMutex_);
        for (const Sampler* link = this; link; link = link->waitingFor_) {
            if (link == caller) return false;
        }
        caller->waitingFor_ = this;
    }
    {
        const std::lock_guard lock(threadMutex_);
        if (thread_.joinable()) thread_.join();
    }
    if (caller) {
        const std::lock_guard lock(waitsMutex_);
        caller->waitingFor_ = nullptr;
    }
    return true;
}

void Sampler::JoinLater() noexcept {
    try {
        RunInBackground([self = shared_from_this()] { (void)self->Join(); });
    } catch (...) {
        // Destroying an unjoined thread ends the process. If the lock is taken, it is being joined.
        const std::unique_lock lock(threadMutex_, std::try_to_lock);
        if (lock && thread_.joinable()) thread_.detach();
    }
}

void Sampler::SamplingLoop(IFramework& framework, const std::function<std::string()>& buildNotice,
                           std::chrono::milliseconds interval) {
    using Clock = std::chrono::steady_clock;
    currentSampler = this;
    for (auto next = Clock::now(); !WaitForStop(next); next = Clock::now() + interval) {
        try {
            framework.SendEvent(buildNotice(), kProviderEvent);
        } catch (...) {
            // There is nobody to tell, and an escaping exception would end the host.
        }
    }
}

bool Sampler::WaitForStop(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(runningMutex_);
    return runningChanged_.wait_until(lock, deadline, [this] { return !running_; });
}

}  // namespace Hox
