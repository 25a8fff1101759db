#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/framework_interface.h"
#include "framework/provider_interface.h"
#include "tests/support/threads.h"

namespace Hox::Test {

// A host that records what it is sent. Set the callbacks before anything can call them.
class RecordingFramework final : public IFramework {
public:
    void SendEvent(const std::string& notice, std::int32_t flag) override {
        {
            const std::lock_guard lock(mutex_);
            sent_[flag].push_back(notice);
        }
        if (flag != 1) return;
        const int number = samples.Increment();
        if (onSample) onSample(nlohmann::json::parse(notice).begin().key(), number);
    }

    void CreateChildNode(const std::string& providerClass, const std::string& name,
                         const std::string& config) override {
        onChild(providerClass, name, config);
    }

    std::string GetInstanceName() override { return "Node1"; }

    std::vector<std::string> Notices() { return Sent(0); }
    nlohmann::json Sample(int number) {
        samples.WaitFor(number);
        return nlohmann::json::parse(Sent(1).at(number - 1));
    }

    Counter samples;
    std::function<void(const std::string& event, int number)> onSample;
    std::function<void(const std::string&, const std::string&, const std::string&)> onChild;

private:
    std::vector<std::string> Sent(std::int32_t flag) {
        const std::lock_guard lock(mutex_);
        return sent_[flag];
    }

    std::mutex mutex_;
    std::map<std::int32_t, std::vector<std::string>> sent_;
};

struct Releaser {
    void operator()(IProvider* provider) const { provider->Release(); }
};
using ProviderPtr = std::unique_ptr<IProviderMarshaled, Releaser>;

inline ProviderPtr Hold(IProvider* provider) {
    provider->AddRef();
    return ProviderPtr{static_cast<IProviderMarshaled*>(provider)};
}

inline constexpr int kOneHour = 3'600'000;

inline void StartSampling(IProvider& provider, const std::string& event, int interval = kOneHour) {
    nlohmann::json settings;
    settings["body"]["TriggerSampling"]["SamplingInterval"] = interval;
    provider.RegisterForEvent(event, nullptr, nullptr, settings.dump());
}

}  // namespace Hox::Test
