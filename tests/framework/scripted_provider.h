#pragma once

#include <gmock/gmock.h>

#include "framework/provider_base.h"
#include "tests/support/failure.h"
#include "tests/support/recording_framework.h"

namespace Hox::Test {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

inline const ProviderSchemaMap kSchemas = {
    {SchemaKind::Data,
     R"({"type": "object", "properties": {"B": {"type": "number"}, "A": {"type": "string"}}})"},
    {SchemaKind::Command, R"({"required": ["command"]})"},
    {SchemaKind::Result, R"({"type": "object"})"},
};

inline std::string Capabilities(const std::string& records) {
    return R"({"schema_type": "provider_capabilities", "schema_revision": 1,
               "body": {"PropertyCapabilities": )" +
           records + "}}";
}

// A provider that does what a test tells it to. By default its events A and B have no shortest
// interval, so that tests needn't wait between cycles.
class ScriptedProvider : public ProviderDelegate {
public:
    explicit ScriptedProvider(
        IFramework& framework, const ProviderSchemaMap& schemas = kSchemas,
        const std::string& config = "{}",
        const std::string& capabilities = Capabilities(
            R"({"A": {"SamplingIntervalMin": null}, "B": {"SamplingIntervalMin": null}})"))
        : ProviderDelegate(&framework, schemas, config, capabilities) {}

    ~ScriptedProvider() override {
        if (onDestroy) onDestroy();
    }

    void RefreshData(const std::string& path) override {
        refreshes.Increment();
        if (onRefresh) onRefresh(path);
    }
    std::string ExecuteCommand(const std::string&, const std::string& command) override {
        return onCommand(command);
    }
    void OnPassThrough(void* arguments) override { Log(static_cast<const char*>(arguments)); }
    void OnRegisterForEvent(const std::string& event) override { Log("register " + event); }
    void OnEventSettings(const std::string&, const std::string& settings) override {
        Log(settings);
    }
    void OnUnregisterForEvent(const std::string& event) override { Log("unregister " + event); }

    std::vector<std::string> TakeLog() {
        const std::lock_guard lock(mutex_);
        return std::exchange(log_, {});
    }

    Counter refreshes;
    std::function<void(const std::string& path)> onRefresh;
    std::function<std::string(const std::string& command)> onCommand;
    std::function<void()> onDestroy;

private:
    void Log(std::string entry) {
        const std::lock_guard lock(mutex_);
        log_.push_back(std::move(entry));
    }

    std::mutex mutex_;
    std::vector<std::string> log_;
};

inline ProviderPtr Wrap(ProviderDelegate* delegate) {
    return Hold(new ProviderBase(std::unique_ptr<ProviderDelegate>(delegate)));
}

class ScriptedProviderTest : public testing::Test {
protected:
    RecordingFramework framework;
    ScriptedProvider* delegate = new ScriptedProvider(framework);
    ProviderPtr provider = Wrap(delegate);
};

}  // namespace Hox::Test
