#pragma once

#include <gmock/gmock.h>

#include "tests/support/commands.h"
#include "tests/support/failure.h"
#include "tests/support/fake_com.h"
#include "tests/support/fake_machine.h"
#include "tests/support/loaded_module.h"
#include "tests/support/real_machine.h"
#include "tests/support/temp_folder.h"

namespace Hox::Test {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// One provider of the real DLL.
class ProviderTest : public testing::Test {
protected:
    explicit ProviderTest(const std::string& providerClass)
        : provider(module.Create(framework, providerClass)) {}

    ~ProviderTest() override { EXPECT_EQ(FakeObject::live, 0); }

    json Document() { return json::parse(provider->GetData("")); }

    // Only the entries that the test made, which all hold the word "Fixture".
    json CollectFixtures(const Texts& blocked = {}) {
        return Collect(*provider, {"fixture"}, blocked);
    }

    const LoadedModule module;
    RecordingFramework framework;
    ProviderPtr provider;
    const TempFolder folder;
};

}  // namespace Hox::Test
