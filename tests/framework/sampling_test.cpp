#include <atomic>

#include "framework/event_settings.h"
#include "tests/framework/scripted_provider.h"

namespace Hox::Test {
namespace {

using Sampling = ScriptedProviderTest;

const std::string kDeadlock =
    std::string("std::system_error: ") +
    std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur)).what();

TEST(EventSettings, ValuesBecomeIntegersWithinTheirBounds) {
    const json capabilities = json::parse(Capabilities(R"({"E": {
        "SamplingIntervalMin": 1000, "UpperThresholdMin": 10, "UpperThresholdMax": 5,
        "LowerThresholdMax": 4294967296, "RelativeThresholdMin": 0, "RelativeThresholdMax": 9}})"));
    const struct {
        const char *trigger, *name, *given, *clamped;
    } cases[] = {
        {"TriggerSampling", "SamplingInterval", "500", "1000"},
        {"TriggerSampling", "SamplingInterval", "1500.9", "1500"},
        {"TriggerSampling", "SamplingInterval", "4294967296", "2147483647"},
        {"TriggerSampling", "SamplingInterval", "18446744073709551615", "2147483647"},
        {"TriggerSampling", "SamplingInterval", "1e300", "2147483647"},
        {"TriggerSampling", "Other", "0.5", "0.5"},
        {"TriggerThreshold", "SamplingInterval", "-1", "1000"},
        {"TriggerThreshold", "UpperThreshold", "7", "5"},
        {"TriggerThreshold", "LowerThreshold", "-2.5", "-2"},
        {"TriggerThreshold", "LowerThreshold", "77", "77"},
        {"TriggerThreshold", "LowerThreshold", "-4294967296", "-2147483648"},
        {"TriggerThreshold", "RelativeThreshold", "true", "1"},
        {"TriggerThreshold", "RelativeThreshold", "10", "9"},
    };
    for (const auto& row : cases) {
        const auto body = [&](const char* value) {
            return json{{row.trigger, {{row.name, json::parse(value)}}}};
        };
        EXPECT_EQ(ClampEventSettings("E", body(row.given), capabilities).dump(),
                  body(row.clamped).dump());
    }
    const json brief = R"({"TriggerSampling": {"SamplingInterval": 1}})"_json;
    EXPECT_EQ(ClampEventSettings("Unrecorded", brief, capabilities), brief);
}

TEST_F(Sampling, HooksSeeTheClampedSettings) {
    provider = Wrap(delegate = new ScriptedProvider(framework, kSchemas, "{}", "{}"));
    StartSampling(*provider, "A", 5);
    EXPECT_THAT(
        delegate->TakeLog(),
        ElementsAre("register A", R"({"body":{"TriggerSampling":{"SamplingInterval":1000}}})"));
}

TEST_F(Sampling, BadSettingsAreRefusedAndLeaveTheRunningThreadAlone) {
    const auto reregister = [&](const char* settings) {
        provider->RegisterForEvent("A", nullptr, nullptr, settings);
    };
    StartSampling(*provider, "A", 1);
    delegate->TakeLog();

    EXPECT_RAISES(reregister(""), StartsWith(kParseError));
    EXPECT_RAISES(reregister("[]"), StartsWith(kNotAnObject));
    EXPECT_RAISES(reregister(R"({"body": {"TriggerSampling": {"SamplingInterval": "1"}}})"),
                  kWrongType + " type must be number, but is string");
    EXPECT_RAISES(
        reregister("null"),
        "Hox::InvalidArgumentException 400: Invalid event settings for generic event A.  "
        " Only TriggerSampling is supported for generic events handled by the framework.");
    EXPECT_THAT(delegate->TakeLog(),
                ElementsAre("register A",
                            R"({"body":{},"schema_revision":1,"schema_type":"event_settings"})"));
    framework.samples.WaitFor(framework.samples.Value() + 2);
}

TEST_F(Sampling, EachRegistrationSendsTheRefreshedValueAtOnce) {
    using namespace std::chrono;
    const auto now = [] {
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    };
    delegate->onRefresh = [&](const std::string& path) {
        if (path == "B") (*delegate->GetDataDocument())[path] = delegate->refreshes.Value();
    };

    const auto before = now();
    StartSampling(*provider, "A");
    json sample = framework.Sample(1);
    EXPECT_GE(sample["A"]["CurrentTime"], before);
    EXPECT_LE(sample["A"]["CurrentTime"], now());
    sample["A"].erase("CurrentTime");
    EXPECT_EQ(sample, R"({"A": {"TriggerType": "Sampling", "CurrentValue": null}})"_json);
    EXPECT_TRUE(delegate->GetDataDocument()->is_null());

    for (int number : {2, 3}) {
        StartSampling(*provider, "B");
        EXPECT_EQ(framework.Sample(number)["B"]["CurrentValue"], number);
    }
    provider.reset();
    EXPECT_EQ(framework.samples.Value(), 3);
}

TEST_F(Sampling, IntervalIsInMilliseconds) {
    StartSampling(*provider, "A", 50);
    const auto time = [&](int number) {
        return framework.Sample(number)["A"]["CurrentTime"].get<std::int64_t>();
    };
    // Wide enough for a loaded machine, and narrow enough to tell another unit.
    EXPECT_THAT(time(2) - time(1), testing::AllOf(testing::Ge(25), testing::Lt(25'000)));
}

TEST_F(Sampling, GoesOnAfterTheProviderOrTheHostRaised) {
    delegate->onRefresh = [&](const std::string&) {
        if (delegate->refreshes.Value() == 1) throw std::runtime_error("refresh");
        *delegate->GetDataDocument() = {{"A", delegate->refreshes.Value() == 2 ? "\xFF" : "fine"}};
    };
    framework.onSample = [](auto...) { throw 42; };
    StartSampling(*provider, "A", 0);
    EXPECT_EQ(framework.Sample(2)["A"]["CurrentValue"], "fine");
}

TEST_F(Sampling, NothingIsSentAfterAStopHoweverEarlyItComes) {
    std::atomic<bool> registered = false;
    framework.onSample = [&](auto...) { EXPECT_TRUE(registered); };
    for (int round = 0; round < 300; ++round) {
        registered = true;
        StartSampling(*provider, "A", 0);
        StartSampling(*provider, "A", 0);
        provider->UnregisterForEvent("A");
        registered = false;
    }
    provider.reset();
}

TEST_F(Sampling, ThreadsHaveEndedBeforeTheProviderIsDestroyed) {
    Counter ended;
    delegate->onRefresh = [&](const std::string&) { CountThreadEnd(ended); };
    delegate->onDestroy = [&] { EXPECT_EQ(ended.Value(), 2); };
    StartSampling(*provider, "A");
    StartSampling(*provider, "B");
    framework.samples.WaitFor(2);
    provider.reset();
}

TEST_F(Sampling, ChangingAnEventFromItsOwnNoticeRaisesAndEndsItsSampling) {
    Counter done;
    framework.onSample = [&](const std::string& event, int number) {
        if (number == 1) {
            EXPECT_RAISES(provider->UnregisterForEvent(event), kDeadlock);
        } else {
            EXPECT_RAISES(StartSampling(*provider, event, 0), kDeadlock);
        }
        done.Increment();
    };
    for (int round : {1, 2}) {
        StartSampling(*provider, "A", 0);
        done.WaitFor(round);
    }
    provider->UnregisterForEvent("A");
    EXPECT_EQ(framework.samples.Value(), 2);
}

TEST_F(Sampling, NoticeMayCallBackWhileAnotherThreadStopsItsSampler) {
    for (const bool byRelease : {false, true}) {
        for (int round = 0; round < 50; ++round) {
            RecordingFramework host;
            ProviderPtr held = Wrap(new ScriptedProvider(host));
            Counter stopping;
            host.onSample = [&, &target = *held](const std::string& event, int) {
                if (event != "A") return;
                stopping.WaitFor(1);
                StartSampling(target, "B", 0);
                target.GetData("");
                EXPECT_RAISES(StartSampling(target, "A"), testing::AnyOf(kDeadlock, kNoFailure));
                target.UnregisterForEvent("B");
            };
            StartSampling(*held, "A");
            host.samples.WaitFor(1);
            stopping.Increment();
            if (!byRelease) held->UnregisterForEvent("A");
            held.reset();
        }
    }
}

TEST_F(Sampling, NoticesThatUnregisterEachOtherDoNotDeadlock) {
    Counter done;
    std::atomic<int> refused = 0;
    framework.onSample = [&](const std::string& event, int) {
        framework.samples.WaitFor(2);
        const char* other = event == "A" ? "B" : "A";
        refused += Failure([&] { provider->UnregisterForEvent(other); }) == kDeadlock;
        done.Increment();
    };
    StartSampling(*provider, "A");
    StartSampling(*provider, "B");
    done.WaitFor(2);
    EXPECT_EQ(refused, 1);
}

TEST_F(Sampling, NoticeThatWaitsForAnotherSurvivesThatOnesLastRelease) {
    Counter registered, ended;
    framework.onSample = [&, &target = *provider](const std::string& event, int) {
        CountThreadEnd(ended);
        registered.WaitFor(1);
        framework.samples.WaitFor(2);
        // The later of the two is refused, while the earlier is still waiting inside the provider.
        if (Failure([&] { StartSampling(target, event == "A" ? "B" : "A"); }) == kDeadlock) {
            provider.reset();
        }
    };
    StartSampling(*provider, "A");
    StartSampling(*provider, "B");
    registered.Increment();
    ended.WaitFor(2);
    EXPECT_EQ(provider, nullptr);
    EXPECT_EQ(framework.samples.Value(), 2);
}

TEST_F(Sampling, LastReleaseMayComeFromInsideANotice) {
    Counter ended;
    Counter registered;
    framework.onSample = [&](const std::string& event, int) {
        if (event != "A") return;
        CountThreadEnd(ended);
        registered.WaitFor(1);
        EXPECT_EQ(provider.release()->Release(), 0u);
    };
    StartSampling(*provider, "B", 0);
    StartSampling(*provider, "A", 0);
    registered.Increment();
    ended.WaitFor(1);
    EXPECT_EQ(provider, nullptr);
}

TEST_F(Sampling, NoticeMayHoldTheProviderWhileTheLastReleaseWaitsForIt) {
    Counter stopped, destroyed;
    delegate->onDestroy = [&] { destroyed.Increment(); };
    framework.onSample = [&, &target = *provider](const std::string& event, int) {
        // Only the last Release ends B's thread.
        if (event == "B") return CountThreadEnd(stopped);
        stopped.WaitFor(1);
        EXPECT_EQ(target.AddRef(), 1u);
        EXPECT_EQ(target.Release(), 0u);
        EXPECT_EQ(destroyed.Value(), 0);
    };
    StartSampling(*provider, "A");
    StartSampling(*provider, "B");
    framework.samples.WaitFor(2);
    provider.reset();
    EXPECT_EQ(destroyed.Value(), 1);
}

}  // namespace
}  // namespace Hox::Test
