#include "tests/support/provider_test.h"
#include "tests/support/smbios_builder.h"

namespace Hox::Test {
namespace {

class FirmwareProvider : public ProviderTest {
protected:
    FirmwareProvider() : ProviderTest("Vestra.Dxa.Firmware") {}
};

TEST_F(FirmwareProvider, ListsEachComponentOnceInByteOrderWhateverTheFilter) {
    const auto firmware = FakeFirmware(
        module, Join({Structure(221, {1, 1, 0, 0, 0, 0, 1, 0}, {"ec\xFF"}), Group({200}),
                      Structure(200, {2, 0, 0, 0, 0, 0, 2, 0, 1, 0, 9, 9, 9, 9, 9}, {"ME"}),
                      LaptopTable()}));
    const json expected = R"([{"Name": "", "Version": "00.00.00.0002"},
                              {"Name": "BIOS", "Version": "A.01"},
                              {"Name": "ME", "Version": "01.0a.00.1234"},
                              {"Name": "ec\uFFFD", "Version": "00.00.00.0001"}])"_json;
    EXPECT_EQ(Collect(*provider, {"nobody"}, {"Name", "Version"}), expected);
    EXPECT_EQ(Document(), expected);
    EXPECT_THAT(Status(*provider), ElementsAre(InfoItem("GetOsInfoList success")));
}

TEST_F(FirmwareProvider, TableThatChangesSizeOrIsShorterThanItsHeaderListsNothing) {
    const auto firmware = FakeFirmware(module, LaptopTable());
    for (const bool tiny : {false, true}) {
        const auto odd =
            REDIRECT(module, GetSystemFirmwareTable,
                     [=](auto real, auto signature, auto id, void* buffer, DWORD size) {
                         return tiny ? 7 : real(signature, id, buffer, size) + !buffer;
                     });
        EXPECT_EQ(Collect(*provider), json::array());
        EXPECT_EQ(Document(), nullptr);
    }
}

}  // namespace
}  // namespace Hox::Test
