#include "framework/provider_api.h"

#include "tests/framework/scripted_provider.h"

namespace Hox::Test {
namespace {

TEST(ProviderApi, ManifestIsCopiedOnlyWhenItFitsAndOnlyAShortSizeIsChanged) {
    const ProviderFactoryRegistry registry;
    ProviderApi api("abc", &registry);
    const struct {
        std::uint32_t size, sizeAfter, result;
        const char* buffer;
    } cases[] = {{0, 4, 3, "-----"}, {3, 4, 3, "-----"}, {4, 4, 0, "abc"}, {6, 6, 0, "abc"}};
    for (auto row : cases) {
        char buffer[] = "-----";
        EXPECT_EQ(api.GetManifest(buffer, &row.size), MarshalResult{row.result});
        EXPECT_EQ(row.size, row.sizeAfter);
        EXPECT_STREQ(buffer, row.buffer);
    }

    std::uint32_t size = 0;
    EXPECT_EQ(api.GetManifest(nullptr, &size), MarshalResult{3});
    EXPECT_EQ(api.GetManifest(nullptr, &size), MarshalResult{2});
    EXPECT_EQ(api.GetManifest(nullptr, nullptr), MarshalResult{2});
}

TEST(ProviderApi, OnlyARegisteredClassWithAFrameworkReachesItsFactory) {
    const ProviderFactory factory = [](IFramework*, const std::string& config) -> IProvider* {
        throw std::runtime_error("factory got " + config);
    };
    const ProviderFactoryRegistry registry = {
        {"Known", factory}, {"Hollow", nullptr}, {"Vestra.Hox.Framework", factory}};
    ProviderApi api("", &registry);
    RecordingFramework framework;
    const std::string refused = "Hox::FrameworkException 100: Failed to create instance of ";

    EXPECT_RAISES(api.CreateProvider(&framework, "Known", "c"), HasSubstr("factory got c"));
    EXPECT_RAISES(api.CreateProvider(nullptr, "Vestra.Hox.Framework", "c"), HasSubstr("got c"));
    EXPECT_RAISES(api.CreateProvider(nullptr, "Known", "c"), refused + "Known");
    EXPECT_RAISES(api.CreateProvider(&framework, "known", "c"), refused + "known");
    EXPECT_RAISES(api.CreateProvider(&framework, "Hollow", "c"), refused + "Hollow");
}

// In this ABI a pointer to a virtual member starts with its offset in the table, plus one.
template <typename Member>
std::size_t TableEntry(Member member) {
    std::uintptr_t offset;
    std::memcpy(&offset, &member, sizeof offset);
    return offset / sizeof(void*) + 1;
}

TEST(HostInterfaces, OperationsKeepTheirPlacesInTheTables) {
    EXPECT_EQ(TableEntry(&IFramework::SendEvent), 16u);
    EXPECT_EQ(TableEntry(&IFramework::CreateChildNode), 17u);
    EXPECT_EQ(TableEntry(&IFramework::GetInstanceName), 22u);
    EXPECT_EQ(TableEntry(&IProvider::AddRef), 1u);
    EXPECT_EQ(TableEntry(&IProvider::ExecuteCommand), 7u);
    EXPECT_EQ(TableEntry(&IProvider::PassThrough), 15u);
    EXPECT_EQ(TableEntry(&IProviderMarshaled::ExecuteCommandMarshaled), 20u);
}

}  // namespace
}  // namespace Hox::Test
