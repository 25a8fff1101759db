#include "providers/common/string_utils.h"

#include <gmock/gmock.h>

#include "providers/common/provider_filter.h"
#include "tests/support/failure.h"

namespace Hox::Test {
namespace {

using testing::ElementsAre;

TEST(StringUtils, DisplayNamesLoseMarksAndSpareBlanksButNoOtherCharacter) {
    const std::pair<std::string, const char*> cases[] = {
        {"  Contoso(R) \t Widget (TM)  ", "Contoso Widget"},
        {"Tool (x64) (c)(C)(r)(tm)", "Tool x64"},
        {"Tool(Tm) (", "ToolTm"},
        {"(R) Tool", " Tool"},
        {"A® ©B™ – \xC2\x92\xC2\x99Â C", "A B C"},
        {"CHÂTEAU Âme Â®Â1ÂÂz Âé Â", "CHÂTEAU Âme 1Âz é"},
        {"ή é Волга 表 \xAE \xE2\x84", "ή é Волга 表 \xAE \xE2\x84"},
        {" \r\n", ""},
    };
    for (auto [text, clean] : cases) EXPECT_EQ(NormalizeDisplayName(text), clean);
}

TEST(StringUtils, ExtractBetweenTakesTheEndThatFollowsTheStart) {
    const std::pair<const char*, const char*> cases[] = {
        {"MsiExec.exe /X{AB-12} {C}", "AB-12"}, {"} {A}", "A"}, {"{}", ""}, {"{A", ""}, {"A}", ""}};
    for (const auto& [text, inner] : cases) EXPECT_EQ(ExtractBetween(text, "{", "}"), inner);
    EXPECT_EQ(ExtractBetween("a'b'c'", "'", "'"), "b");
    EXPECT_EQ(ExtractBetween("<<a>b]c", "<<", ">]", true, false), "<a>b");
    EXPECT_EQ(ExtractBetween("<<a>b]c", "<<", ">", false, true), "a");
}

TEST(StringUtils, SplitKeepsEmptyPiecesButNotAFinalOne) {
    std::vector<std::string> pieces;
    for (const char* text : {"", "a;b;", ";c", "d;;e"}) Split(text, ';', pieces);
    EXPECT_THAT(pieces, ElementsAre("a", "b", "", "c", "d", "", "e"));
}

TEST(StringUtils, ReplacementIsNotReplacedAgain) {
    std::string text = "aXa";
    ReplaceAll(text, "a", "aa");
    ReplaceAll(text, "", "b");
    EXPECT_EQ(text, "aaXaa");
}

TEST(StringUtils, CaseAndWhitespaceAreThoseOfAscii) {
    EXPECT_EQ(ToLower("@AZ[Ä"), "@az[Ä");
    EXPECT_TRUE(EndsWithIgnoreCase("SETUP.EXE", ".exe"));
    EXPECT_FALSE(EndsWithIgnoreCase("exe", ".exe"));
    std::string text = "ü Grün.exe\v\f";
    EXPECT_EQ(StripNonAscii(text), "Grn.exe");
    TrimString(text = " \t\r\n");
    EXPECT_EQ(text, "");
}

TEST(StringUtils, ConversionsPairSurrogatesAndRefuseInvalidUtf8) {
    const std::wstring wide = L"\x7F\x80\x7FF\x800\xFFFF\xD834\xDD1E\xDBFF\xDFFF";
    const std::string utf8 = "\x7F\xC2\x80\u07FF\u0800\uFFFF\U0001D11E\U0010FFFF";
    EXPECT_EQ(WideToUtf8(wide), utf8);
    EXPECT_EQ(Utf8ToWide(utf8), wide);
    EXPECT_EQ(WideToUtf8(L"\xDD1E-\xD834\xD834\xDD1E\xD834"), "\uFFFD-\uFFFD\U0001D11E\uFFFD");

    for (const char* invalid :
         {"\xFF", "\x80", "\xC3", "\xC3(", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_RAISES(Utf8ToWide(invalid), "std::range_error: bad conversion");
    }
}

TEST(ProviderFilter, ManufacturersMatchAsWholeWordsInAnyCase) {
    ProviderFilter filter;
    EXPECT_TRUE(MatchesManufacturerFilter(filter, "Anyone"));
    for (const char* value : {"", "NA"}) EXPECT_FALSE(MatchesManufacturerFilter(filter, value));

    for (const char* name : {"", "acme", "Contoso Ltd", "NA", "a a"}) filter.AddManufacturer(name);
    for (const char* value : {"ACME Tools", "xacme\tacme", "The contoso ltd"}) {
        EXPECT_TRUE(MatchesManufacturerFilter(filter, value)) << value;
    }
    for (const char* value : {"AcmeTools", "Tools-Acme", "Acme, Inc.", "Contoso", "NA", "xa a a"}) {
        EXPECT_FALSE(MatchesManufacturerFilter(filter, value)) << value;
    }
}

}  // namespace
}  // namespace Hox::Test
