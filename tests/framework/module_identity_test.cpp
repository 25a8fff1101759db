#include <gmock/gmock.h>

#include "tests/support/failure.h"
#include "tests/support/import_redirect.h"
#include "tests/support/loaded_module.h"
#include "tests/support/temp_folder.h"

namespace Hox::Test {
namespace {

using nlohmann::json;

const std::wstring kOddModule = BesideProgram(L"odd_module.dll");

TEST(ModuleIdentity, PropertiesAreEscapedUtf8InTheirFixedLayout) {
    const TempFolder folder;
    const LoadedModule module(folder.Copy(kOddModule, L"grün.dll"));
    const char* properties = EXPORT_OF(module, GetDllProperties)();

    EXPECT_STREQ(properties,
                 "{\n"
                 "\t\"schema_type\": \"module_properties\",\n"
                 "\t\"schema_revision\": 1,\n"
                 "\t\"body\": {\n"
                 "\t\t\"filename\": \"grün.dll\",\n"
                 "\t\t\"is_debug_build\": false,\n"
                 "\t\t\"is_debug_runtime\": false,\n"
                 "\t\t\"is_static_runtime\": true,\n"
                 "\t\t\"product_copyright\": \" © 2026 CÂMARA MüllerÂ® \",\n"
                 "\t\t\"product_description\": \"\",\n"
                 "\t\t\"product_name\": \"Produkt\",\n"
                 "\t\t\"product_vendor\": \"The \\\"Odd\\\" \\\\ Company\",\n"
                 "\t\t\"product_version\": \" 7 beta \",\n"
                 "\t\t\"sdk_version\": \"2.2.10204.7\"\n"
                 "\t}\n"
                 "}\n");
    EXPECT_EQ(EXPORT_OF(module, GetDllProperties)(), properties);

    RecordingFramework framework;
    const ProviderPtr provider = module.Create(framework, "Plain");
    char buffer[1024];
    std::uint32_t size = sizeof buffer;
    EXPECT_EQ(provider->GetModulePropertiesMarshaled(nullptr, buffer, &size), MarshalResult{0});
    EXPECT_EQ(buffer, json::parse(properties).dump(4));
}

TEST(ModuleIdentity, UnreadablePathRaisesAndALeftoverErrorDoesNot) {
    const LoadedModule module;
    const auto properties = EXPORT_OF(module, GetDllProperties);
    const std::string failure = "Hox::HoxException 1: Error Reading Module Path ";
    {
        const auto noHandle = FAIL_CALLS(module, GetModuleHandleExA, FALSE);
        EXPECT_RAISES(properties(), failure + "[6]");
    }
    {
        const auto noRoom = REDIRECT(
            module, GetModuleFileNameA,
            [](auto real, HMODULE handle, char* path, DWORD) { return real(handle, path, 8); });
        EXPECT_RAISES(properties(), failure + "[122]");
    }

    // Wine resets the last error on success, which Windows doesn't promise.
    const auto keepsError = REDIRECT(module, GetModuleFileNameA, [](auto real, auto... arguments) {
        const DWORD error = GetLastError();
        const DWORD length = real(arguments...);
        SetLastError(error);
        return length;
    });
    const auto leavesError = REDIRECT(module, GetModuleHandleExA, [](auto real, auto... arguments) {
        const BOOL found = real(arguments...);
        SetLastError(ERROR_FILE_NOT_FOUND);
        return found;
    });
    ASSERT_EQ(Failure(properties), kNoFailure);
    const json body = json::parse(properties())["body"];
    EXPECT_EQ(body["filename"], "InventoryProviders.dll");
    EXPECT_EQ(body["product_vendor"], "Vestra Corp");
}

template <typename Error, typename Action>
void ExpectCaughtAs(Action action, const std::string& message, std::int32_t code) {
    EXPECT_THAT(action, testing::Throws<Error>(testing::AllOf(
                            testing::Property(&Error::what, testing::StartsWith(message)),
                            testing::Property(&Error::GetCode, code))));
}

TEST(ModuleBoundary, ExceptionsCrossInBothDirectionsWithClassTextAndCode) {
    const LoadedModule module(kOddModule);
    RecordingFramework framework;
    const ProviderPtr provider = module.Create(framework, "Plain");

    ExpectCaughtAs<FrameworkException>([&] { module.Create(framework, "Other"); },
                                       "Failed to create instance of Other", 100);
    ExpectCaughtAs<InvalidArgumentException>([&] { provider->GetData("x"); }, "Invalid path: x",
                                             400);
    ExpectCaughtAs<JsonException>([&] { provider->ExecuteCommand("", "1"); },
                                  "Failed to validate against JSON schema: command: ", 600);
    ExpectCaughtAs<ProviderException>([&] { provider->GetSchema("x", SchemaKind::Data); },
                                      "Unknown path: x", 50000);
    EXPECT_THROW(provider->ExecuteCommand("", "{"), json::parse_error);

    const auto createParent = [&] {
        module.Create(framework, "Plain", R"({"children": [{"name": "n", "class": "c"}]})");
    };
    framework.onChild = [](auto...) { throw LimitExceededException("too many", 7); };
    ExpectCaughtAs<LimitExceededException>(createParent, "too many", 7);
    framework.onChild = [](auto...) { throw TimeoutException("too slow", 8); };
    createParent();
    EXPECT_THAT(framework.Notices().back(), testing::HasSubstr("NodeException"));
}

}  // namespace
}  // namespace Hox::Test
