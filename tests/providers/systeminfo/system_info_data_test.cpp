#include "tests/support/provider_test.h"
#include "tests/support/smbios_builder.h"

namespace Hox::Test {
namespace {

class SystemInfoProvider : public ProviderTest {
protected:
    SystemInfoProvider() : ProviderTest("Vestra.Dxa.SystemInfo") {}

    // In summer, so that the daylight bias would show.
    Redirection FakeTimeZone(LONG bias) {
        return REDIRECT(module, GetTimeZoneInformation, [=](auto, TIME_ZONE_INFORMATION* zone) {
            zone->Bias = bias;
            zone->DaylightBias = -60;
            return TIME_ZONE_ID_DAYLIGHT;
        });
    }
};

TEST_F(SystemInfoProvider, EachFieldIsReportedBlockedAndSampledUnderItsName) {
    const auto firmware = FakeFirmware(module, LaptopTable());
    const auto country = FakeCountry(module, L"Österreich");
    const auto zone = FakeTimeZone(-330);
    const json expected = R"({"BaseboardManufacturer": "Fabrikam", "BaseboardProduct": "Board",
        "BaseboardSerialnumber": "SN-2", "BaseboardVersion": "A00", "CountryCode": "94",
        "CountryName": "Österreich", "SystemFamily": "Books", "SystemManufacturer": "Contoso",
        "SystemModel": "Book 13", "SystemName": "", "SystemSerialNumber": "SN-1",
        "SystemsSKU": "SKU-1", "TimeZone": "GMT + 5.30 Hrs"})"_json;

    EXPECT_EQ(Collect(*provider, {"nobody"}, {"timezone"}), expected);
    int number = 0;
    for (const auto& [key, value] : expected.items()) {
        json masked = expected;
        masked[key] = "NA";
        EXPECT_EQ(Collect(*provider, {}, {key}), masked);
        StartSampling(*provider, key);
        EXPECT_EQ(framework.Sample(++number).at(key).at("CurrentValue"), value);
    }
    EXPECT_EQ(Document(), expected);
    EXPECT_THAT(Status(*provider), ElementsAre(InfoItem("GetOsInfoList success")));
}

TEST_F(SystemInfoProvider, TimeZoneKeepsItsOddForms) {
    const std::pair<LONG, const char*> cases[] = {{-60, "GMT + 1.0 Hrs"},
                                                  {-45, "GMT  0.45 Hrs"},
                                                  {0, "GMT  0.0 Hrs"},
                                                  {210, "GMT  -3.-30 Hrs"}};
    for (const auto& [bias, text] : cases) {
        const auto zone = FakeTimeZone(bias);
        EXPECT_EQ(Collect(*provider)["TimeZone"], text);
    }
}

TEST_F(SystemInfoProvider, MissingStringIsNotAvailableAndMissingStructureIsEmpty) {
    const auto firmware = FakeFirmware(module, Structure(1, {1, 2, 3, 4}));
    const json data = Collect(*provider);
    EXPECT_EQ(data["SystemModel"], "NA");
    EXPECT_EQ(data["BaseboardProduct"], "");
}

}  // namespace
}  // namespace Hox::Test
