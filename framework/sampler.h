#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "framework/framework_interface.h"

namespace Hox {

// The sampling thread of one event. The thread shares ownership of this object and, once stopped,
// touches nothing else, so a provider may be destroyed from inside one of its own notices.
class Sampler : public std::enable_shared_from_this<Sampler> {
public:
    // The first notice goes out at once; the interval is the pause between cycles. A cycle that
    // raises is dropped.
    static std::shared_ptr<Sampler> Start(IFramework& framework,
                                          std::function<std::string()> buildNotice,
                                          std::chrono::milliseconds interval);

    // Asks the thread to end after its current cycle.
    void Stop();

    // Waits for the stopped thread. Returns false, without waiting, when the thread is the caller
    // or is itself waiting for the caller; it is then inside a notice.
    [[nodiscard]] bool Join();

    // For a stopped thread that can't be joined: has it joined in the background.
    void JoinLater() noexcept;

private:
    void SamplingLoop(IFramework& framework, const std::function<std::string()>& buildNotice,
                      std::chrono::milliseconds interval);
    bool WaitForStop(std::chrono::steady_clock::time_point deadline);

    std::mutex runningMutex_;
    std::condition_variable runningChanged_;
    bool running_ = true;

    std::mutex threadMutex_;
    std::thread thread_;

    // One lock for all samplers, since a circle of waits can run through several providers.
    static inline std::mutex waitsMutex_;
    const Sampler* waitingFor_ = nullptr;
};

}  // namespace Hox
