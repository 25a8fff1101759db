#pragma once

#include <gmock/gmock.h>

#include "tests/support/commands.h"
#include "tests/support/failure.h"
#include "tests/support/recording_framework.h"

namespace Hox::Test {

// Has 8 threads mix every kind of request on one new provider, whose data must be the expected
// object, and checks each answer and each sample.
inline void RunMixedLoad(ProviderPtr provider, RecordingFramework& framework,
                         const nlohmann::json& expected, int rounds) {
    using nlohmann::json;
    Texts keys;
    for (const auto& member : expected.items()) keys.push_back(member.key());

    RunTogether(8, [&](int thread) {
        for (int round = 0; round < rounds; ++round) {
            // Few events, so that threads meet on them.
            const std::string& key = keys[(thread + round / 3) % 2];
            switch ((thread + round) % 7) {
                case 0: EXPECT_EQ(json::parse(provider->GetData("")), expected); break;
                case 1: EXPECT_EQ(Collect(*provider), expected); break;
                case 2: {
                    json masked = expected;
                    masked[key] = nullptr;
                    EXPECT_EQ(Collect(*provider, {}, {key}), masked);
                    break;
                }
                case 3: EXPECT_LE(Status(*provider).size(), 1u); break;
                case 4: StartSampling(*provider, key, 0); break;
                case 5: provider->UnregisterForEvent(key); break;
                case 6:
                    EXPECT_THAT(json::parse(provider->GetPathInfo("")).size(),
                                testing::AnyOf(0u, keys.size()));
                    EXPECT_RAISES(provider->SetValue("missing", true), kInvalidPath + "missing");
                    break;
            }
        }
    });

    const int sampled = framework.samples.Value();
    StartSampling(*provider, keys.back());
    framework.samples.WaitFor(sampled + 1);
    provider.reset();
    for (int number = 1; number <= framework.samples.Value(); ++number) {
        const json sample = framework.Sample(number);
        EXPECT_EQ(sample.front().at("CurrentValue"), expected.at(sample.begin().key()));
    }
}

}  // namespace Hox::Test
