#include "tests/support/provider_test.h"

namespace Hox::Test {
namespace {

class OsProvider : public ProviderTest {
protected:
    OsProvider() : ProviderTest("Vestra.Dxa.OS") {}

    Redirection FakeOs(std::vector<WmiRow> rows) {
        return FakeWmi(module, L"Win32_OperatingSystem", std::move(rows));
    }
};

TEST_F(OsProvider, ReportsTheRealSystemAndSamplesEachProperty) {
    wchar_t systemFolder[MAX_PATH];
    GetSystemDirectoryW(systemFolder, MAX_PATH);
    const json data = Collect(*provider);
    EXPECT_EQ(data["SystemDirectory"], Utf8(systemFolder));
    EXPECT_EQ(data["CodeSet"], std::to_string(GetACP()));
    EXPECT_EQ(data["Type"], "WINNT");
    EXPECT_THAT(Status(*provider), ElementsAre(InfoItem("GetOsInfoList success")));

    int number = 0;
    for (const auto& [key, value] : data.items()) {
        StartSampling(*provider, key);
        EXPECT_EQ(framework.Sample(++number).at(key).at("CurrentValue"), value);
    }
    EXPECT_EQ(number, 24);
    EXPECT_EQ(Document(), data);
}

TEST_F(OsProvider, EachPropertyLandsUnderItsKeyAndIsBlockedByIt) {
    WmiRow row = {{L"BuildType", L"Free"},
                  {L"Caption", L"Windows 11 Профессиональная"},
                  {L"CurrentTimeZone", {330, VT_I2}},
                  {L"EncryptionLevel", 256},
                  {L"InstallDate", L"20260102030405.000000+330"},
                  {L"NumberOfUsers", 2},
                  {L"OSArchitecture", L"64-bit"},
                  {L"OSLanguage", 1026},
                  {L"OperatingSystemSKU", 48},
                  {L"OSType", 18},
                  {L"Primary", {VARIANT_TRUE, VT_BOOL}},
                  {L"RegisteredUser", L"private"},
                  {L"OSProductSuite", 2}};
    json expected = R"({"buildType": "Free", "Caption": "Windows 11 Профессиональная",
        "CurrentTimezone": "GMT + 5:30", "EncryptionLevel": "256", "InstallDate": "2026/01/02",
        "Architecture": "64-bit", "Language": "Bulgarian", "OperatingSystemSKU": "Windows 10 Pro",
        "Type": "WINNT", "Primary": "TRUE", "ProductSuite": "Enterprise Version"})"_json;
    for (const std::wstring name :
         {L"BuildNumber", L"CodeSet", L"CountryCode", L"Locale", L"Manufacturer", L"Organization",
          L"SerialNumber", L"CSDVersion", L"Status", L"SystemDirectory", L"SystemDrive", L"Version",
          L"WindowsDirectory"}) {
        row.emplace(name, L"the " + name);
        expected[Utf8(name)] = "the " + Utf8(name);
    }
    const auto wmi = FakeOs({row, {{L"Caption", L"second row"}}});

    EXPECT_EQ(Collect(*provider, {"nobody"}, {"OSLanguage", "BuildType"}), expected);
    for (const auto& member : expected.items()) {
        json masked = expected;
        masked[member.key()] = nullptr;
        EXPECT_EQ(Collect(*provider, {}, {member.key()}), masked);
    }
}

TEST_F(OsProvider, WithoutARowEveryFieldIsNullAndNoSuccessIsClaimed) {
    const auto wmi = FakeOs({});
    const json data = Collect(*provider);
    EXPECT_EQ(data.size(), 24u);
    for (const json& value : data) EXPECT_EQ(value, nullptr);
    EXPECT_EQ(Document(), data);
    EXPECT_THAT(Status(*provider), ElementsAre(ErrorItem("WMIInit Failed")));
}

TEST_F(OsProvider, NumberThatCannotBeParsedFailsTheCollectionUnlessItIsBlocked) {
    const auto wmi = FakeOs({{{L"OSType", L"x"}, {L"Caption", L"c"}}});
    EXPECT_THROW(Collect(*provider), std::invalid_argument);
    EXPECT_EQ(Document(), nullptr);
    EXPECT_THAT(Status(*provider), IsEmpty());
    EXPECT_EQ(Collect(*provider, {}, {"Type"})["Caption"], "c");
}

}  // namespace
}  // namespace Hox::Test
