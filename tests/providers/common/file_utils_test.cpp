#include "providers/common/file_utils.h"

#include "tests/support/provider_test.h"

namespace Hox::Test {
namespace {

Texts FindPrograms(const std::wstring& folder, Texts names = {}) {
    FindFilesByExtension(names, Utf8(folder), ".exe");
    return names;
}

TEST(FindFilesByExtension, SearchesTheTreeOnlyWhenTheFolderItselfHasNoMatch) {
    const TempFolder folder;
    for (const wchar_t* name : {L"A.EXE", L"b.exe.txt", L"exe", L"1\\deep\\same.exe",
                                L"2\\same.exe", L"2\\z.exe\\below.exe", L"3 表\\grün 表.exe"}) {
        folder.Write(name);
    }
    EXPECT_THAT(FindPrograms(folder.Path()),
                ElementsAre("same.exe", "same.exe", "z.exe", "below.exe", "grün 表.exe"));
    EXPECT_THAT(FindPrograms(folder.Path(L"2\\")), ElementsAre("same.exe", "z.exe"));
    EXPECT_THAT(FindPrograms(folder.Path(L"3 表")), ElementsAre("grün 表.exe"));
    EXPECT_THAT(FindPrograms(folder.Path(), {"earlier"}), ElementsAre("earlier"));
    for (const std::wstring& path : {std::wstring(), folder.Path(L"missing"),
                                     folder.Path(L"2\\same.exe"), folder.Path(L"*")}) {
        EXPECT_THAT(FindPrograms(path), IsEmpty());
    }
}

TEST(FindFilesByExtension, DoesNotFollowLinks) {
    EXPECT_THAT(FindPrograms(BesideProgram(L"link_tree\\inside")), ElementsAre("own.exe"));
    EXPECT_THAT(FindPrograms(BesideProgram(L"link_tree\\inside\\link")),
                ElementsAre("foreign.exe"));
}

TEST(FindFilesByExtension, EndsAtAnUnreadableFolderWithWhatWasFound) {
    const TempFolder folder;
    for (const wchar_t* name : {L"a\\a.exe", L"locked\\b.exe", L"z\\c.exe"}) folder.Write(name);
    const auto locked = REDIRECT(GetModuleHandleW(nullptr), FindFirstFileW,
                                 [](auto real, const wchar_t* pattern, auto entry) {
                                     if (!std::wcsstr(pattern, L"locked"))
                                         return real(pattern, entry);
                                     SetLastError(ERROR_ACCESS_DENIED);
                                     return INVALID_HANDLE_VALUE;
                                 });
    EXPECT_THAT(FindPrograms(folder.Path()), ElementsAre("a.exe"));
}

}  // namespace
}  // namespace Hox::Test
