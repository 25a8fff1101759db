#include "providers/platform/registry.h"

#include "tests/support/provider_test.h"

namespace Hox::Test {
namespace {

using namespace std::literals;

class Registry : public testing::Test {
protected:
    int Open() { return Number(RegInit(context, HKEY_LOCAL_MACHINE, "Software\\HoxTest")); }
    static int Number(CollectorStatus status) { return static_cast<int>(status); }

    const TempKey root{L"Software\\HoxTest"};
    RegContext context;
};

TEST_F(Registry, ValuesAreReadUpToTheirTerminatorOrTheirSize) {
    const struct {
        const char* name;
        DWORD type;
        std::wstring_view data;
        const char* text;
    } cases[] = {
        {"a", REG_SZ, L"unterminated and long", "unterminated and long"},
        {"b", REG_MULTI_SZ, L"x\0y"sv, "x y "},
        {"c", REG_MULTI_SZ, L"x\0ü\0\0z\0\0"sv, "x ü "},
        {"d", REG_MULTI_SZ, L"\0"sv, ""},
        {"e", REG_EXPAND_SZ, L"%windir%\0rest\0"sv, "%windir%"},
        {"f", REG_DWORD, L"\x4241\x43", "ABC"},
        {"g", REG_BINARY, L"", ""},
    };
    const TempKey item(L"Software\\HoxTest\\item");
    for (const auto& row : cases) {
        item.Set(std::wstring(1, row.name[0]).c_str(), row.type, row.data);
    }
    // Wine terminates what it hands out; Windows doesn't promise to.
    const auto bare = REDIRECT(
        GetModuleHandleW(nullptr), RegQueryValueExA,
        [](auto real, HKEY key, auto name, auto reserved, auto type, BYTE* data, DWORD* size) {
            const DWORD capacity = *size;
            const LSTATUS status = real(key, name, reserved, type, data, size);
            if (status == ERROR_SUCCESS) std::fill(data + *size, data + capacity, '#');
            return status;
        });

    Open();
    RegEnumItem(context, 0);
    ASSERT_EQ(Number(RegOpenCurItem(context)), 1);
    std::string text;
    for (const auto& row : cases) {
        EXPECT_EQ(Number(RegReadValue(context, row.name, text)), 1);
        EXPECT_EQ(text, row.text);
    }
    EXPECT_EQ(Number(RegReadValue(context, nullptr, text = "kept")), 2);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(Number(RegReadValue(context, "missing", text)), 5);
    EXPECT_EQ(text, "");
}

TEST_F(Registry, EachStepOfAWalkReportsItsStatus) {
    EXPECT_EQ(Number(RegInit(context, HKEY_LOCAL_MACHINE, "Software\\HoxTest\\missing")), 5);
    EXPECT_EQ(Number(RegOpenCurItem(context)), 4);
    EXPECT_EQ(Open(), 1);
    EXPECT_EQ(Number(RegEnumItem(context, 0)), 4);
    RegClose(context);

    const TempKey first(L"Software\\HoxTest\\a"), second(L"Software\\HoxTest\\ü");
    Open();
    Texts names = {"earlier"};
    EXPECT_EQ(Number(RegListSubkeys(context, names)), 1);
    EXPECT_THAT(names, ElementsAre("earlier", "a", "ü"));
    EXPECT_EQ(Number(RegEnumItem(context, 1)), 1);
    EXPECT_EQ(Number(RegOpenCurItem(context)), 1);
    EXPECT_EQ(Number(RegReadValue(context, "any", names[0])), 2);
    EXPECT_EQ(Number(RegEnumItem(context, 2)), 5);
}

}  // namespace
}  // namespace Hox::Test
