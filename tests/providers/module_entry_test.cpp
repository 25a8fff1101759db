#include <gmock/gmock.h>

#include "tests/support/loaded_module.h"

namespace Hox::Test {
namespace {

TEST(ModuleEntry, ExportsAnswerAtTheirOrdinals) {
    const LoadedModule module;
    WORD ordinal = 0;
    for (const char* name : {"GetDllBuildType", "GetDllProperties", "GetDllVersion",
                             "ProviderApiCreate", "ProviderApiDestroy", "ProviderApiRevision"}) {
        EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(++ordinal)), GetProcAddress(module, name))
            << name;
    }
    EXPECT_EQ(EXPORT_OF(module, GetDllBuildType)(), 1024);
    EXPECT_EQ(EXPORT_OF(module, GetDllVersion)(), 0x0002'0002'27DC'0007);
    EXPECT_EQ(EXPORT_OF(module, ProviderApiRevision)(), 5);
    EXPORT_OF(module, ProviderApiDestroy)(nullptr);
}

TEST(ModuleEntry, ManifestKeepsItsLayoutAndOrder) {
    const LoadedModule module;
    IProviderApi* api = EXPORT_OF(module, ProviderApiCreate)();
    char manifest[4096];
    std::uint32_t size = sizeof manifest;
    ASSERT_EQ(api->GetManifest(manifest, &size), MarshalResult{0});
    EXPORT_OF(module, ProviderApiDestroy)(api);

    EXPECT_THAT(manifest,
                testing::StartsWith("\n{\n    \"schema_type\": \"provider_manifest\",\n"));
    EXPECT_THAT(manifest, testing::EndsWith("\"Driver\"}]\n        }\n    }\n}\n"));
    const auto document = nlohmann::ordered_json::parse(manifest);
    std::vector<std::string> classes;
    for (const auto& entry : document.at("body").items()) classes.push_back(entry.key());
    EXPECT_THAT(classes, testing::ElementsAre("Vestra.Dxa.App", "Vestra.Dxa.OS",
                                              "Vestra.Dxa.Service", "Vestra.Dxa.Firmware",
                                              "Vestra.Dxa.SystemInfo", "Vestra.Dxa.Driver"));
}

}  // namespace
}  // namespace Hox::Test
