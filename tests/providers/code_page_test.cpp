// CTest runs these once for each code page, which it names in HOX_CODE_PAGE.
#include "tests/support/provider_test.h"

namespace Hox::Test {
namespace {

class CodePage : public testing::Test {
protected:
    void SetUp() override {
        if (const char* wanted = std::getenv("HOX_CODE_PAGE")) {
            ASSERT_EQ(std::to_string(GetACP()), wanted);
        }
    }

    json CollectFrom(const std::string& name, const Texts& manufacturers = {}) {
        return Collect(*module.Create(framework, "Vestra.Dxa." + name), manufacturers);
    }

    // Their bytes are those of marks and delimiters elsewhere: 0xC2 in 1251, and in 932 the second
    // bytes "\", "|", "{", "}", 0x96, 0x99, 0xAE and 0x92.
    const std::wstring word =
        std::map<UINT, std::wstring>{
            {1252, L"Müller€"}, {1251, L"Волга"}, {932, L"ソポボマ亜沫迭等属鋳ﾂ"}}
            .at(GetACP());
    const std::string utf8 = Utf8(word);
    const LoadedModule module;
    RecordingFramework framework;
    const TempFolder folder;
};

TEST_F(CodePage, ApplicationTextsAndFoldersArriveIntact) {
    folder.Write(word + L"\\" + word + L".exe");
    // In a double-byte code page this name is longer than the registry says that any is.
    std::wstring longName;
    while (longName.size() < 100) longName += word;
    const TempKey key(kUninstall64 + longName, {{L"DisplayName", L"Vestra " + word},
                                                {L"Publisher", word},
                                                {L"UninstallString", word + L"{" + word + L"}"},
                                                {L"InstallLocation", folder.Path(word)}});
    const json record = CollectFrom("App", {utf8}).at(0);
    EXPECT_EQ(record["Name"], "Vestra " + utf8);
    EXPECT_EQ(record["UUID"], utf8);
    EXPECT_EQ(record["FileNames"], utf8 + ".exe");
}

TEST_F(CodePage, ApplicationWhoseKeyNameIsOutsideTheCodePageIsListedOnce) {
    const auto entry = [](const wchar_t* key, const wchar_t* name) {
        return TempKey(kUninstall64 + key, {{L"DisplayName", name}, {L"Publisher", L"Fixture"}});
    };
    const TempKey keys[] = {entry(L"E", L"1"), entry(L"Ē", L"2"), entry(L"微信", L"3")};
    EXPECT_EQ(Column(CollectFrom("App", {"fixture"}), "Name"), json({"1", "2", "3"}));
}

TEST_F(CodePage, ServiceTextsAndPathsArriveIntact) {
    const std::wstring image = folder.Copy(BesideProgram(L"versioned.dll"), word + L".exe");
    const TempService service(L"Hox" + word, word, image, word + L" " + word);
    const json record = CollectFrom("Service", {utf8}).at(0);
    EXPECT_EQ(record["ServiceName"], "Hox" + utf8);
    EXPECT_EQ(record["DisplayName"], utf8);
    EXPECT_EQ(record["Description"], utf8 + " " + utf8);
    EXPECT_EQ(record["FileName"], Utf8(image));
    EXPECT_EQ(record["FileVersion"], "6.2.19041.1");
}

TEST_F(CodePage, CountryNameArrivesIntact) {
    const auto country = FakeCountry(module, word);
    EXPECT_EQ(CollectFrom("SystemInfo")["CountryName"], utf8);
}

}  // namespace
}  // namespace Hox::Test
