#include "providers/platform/hash_utils.h"

#include "providers/platform/disk_file.h"
#include "tests/support/provider_test.h"

namespace Hox::Test {
namespace {

class Hashing : public testing::Test {
protected:
    std::string Whole(const std::wstring& path) { return utils.GetSHA256(hash, Utf8(path)); }
    std::string Image(const std::wstring& path) { return utils.GetPE256(hash, Utf8(path)); }

    const TempFolder folder;
    const HashUtils utils;
    std::string hash = "stale";
    const std::string signedImage = ReadWholeFile(BesideProgram(L"signed.sys"));
};

TEST_F(Hashing, WholeFileHashMatchesThePublishedVectors) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
        {"abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
        {std::string(1'000'000, 'a'),
         "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0"},
    };
    for (const auto& [contents, digest] : cases) {
        const std::wstring path = folder.Write(L"file", contents);
        EXPECT_EQ(Whole(path), digest);
        EXPECT_EQ(Image(path), "");
    }
}

TEST_F(Hashing, ImageHashIsTheOneThatASignatureCovers) {
    const std::string digest = ReadWholeFile(BesideProgram(L"signed.pe256"));
    EXPECT_EQ(Image(BesideProgram(L"signed.sys")), digest);
    EXPECT_EQ(Image(BesideProgram(L"versioned.dll")), digest);
    EXPECT_THAT(Image(folder.Write(L"appended", signedImage + "x")),
                testing::AllOf(testing::SizeIs(64), testing::Ne(digest)));
}

TEST_F(Hashing, ImageThatIsCutShortHasNoImageHash) {
    const std::size_t sizes[] = {1, 63, 64, 200, 1024, signedImage.size() - 1};
    for (const std::size_t size : sizes) {
        EXPECT_EQ(Image(folder.Write(L"cut", signedImage.substr(0, size))), "") << size;
    }
}

TEST_F(Hashing, WhatIsNoFileHasNoHashes) {
    for (const std::wstring& path :
         {folder.Path(L"missing"), folder.Path(), std::wstring(L"NUL")}) {
        EXPECT_EQ(Whole(path), "");
        EXPECT_EQ(Image(path), "");
    }
    EXPECT_FALSE(FileExists("C:\\\xFF.sys"));
}

TEST_F(Hashing, ReadThatFailsOrEndsMidwayGivesNoHash) {
    const std::wstring path = folder.Write(L"long", signedImage + std::string(1'000'000, 'a'));
    for (const BOOL result : {FALSE, TRUE}) {
        const auto broken = REDIRECT(
            GetModuleHandleW(nullptr), ReadFile,
            [=](auto real, auto file, auto buffer, auto size, DWORD* read, OVERLAPPED* at) {
                if (at->Offset < 500'000) return real(file, buffer, size, read, at);
                *read = 0;
                return result;
            });
        EXPECT_EQ(Whole(path), "");
        EXPECT_EQ(Image(path), "");
    }
}

}  // namespace
}  // namespace Hox::Test
