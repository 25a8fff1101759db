#include <windows.h>

#include <bcrypt.h>
#include <cfgmgr32.h>

#include "framework/unique_handle.h"
#include "tests/support/provider_test.h"

namespace Hox::Test {
namespace {

class DriverProvider : public ProviderTest {
protected:
    DriverProvider() : ProviderTest("Vestra.Dxa.Driver") {}

    Redirection FakeDrivers(const std::vector<std::pair<std::wstring, std::wstring>>& paths) {
        std::vector<WmiRow> rows;
        for (const auto& [name, path] : paths)
            rows.push_back({{L"Name", name}, {L"PathName", path}});
        return FakeWmi(module, L"Win32_SystemDriver", rows);
    }

    static json Unhashed(const char* name) {
        return json::array({{{"Name", name}, {"SHA256", nullptr}, {"PE256", nullptr}}});
    }

    const std::wstring image = folder.Copy(BesideProgram(L"signed.sys"), L"驱动\\grün.sys");
    const json hashed = json::array({{{"Name", "grün.sys"},
                                      {"SHA256", ReadWholeFile(BesideProgram(L"signed.sha256"))},
                                      {"PE256", ReadWholeFile(BesideProgram(L"signed.pe256"))}}});
};

TEST_F(DriverProvider, ReportsADeviceWithTheHashesOfItsDriver) {
    const auto drivers = FakeDrivers({{L"net", L"C:\\replaced.sys"}, {L"net", L"\\??\\" + image}});
    const auto devices = FakeDevices(
        module, {{{"NAME", L"Contoso(R)  Netz 𝄞"},
                  {"DriverInfPath", L"oem7.inf"},
                  {"Manufacturer", L"(Standard devices)"},
                  {"DriverVersion", L"1.2.3.4"},
                  {"HardwareIds", DeviceProperty::List({L"PCI\\VEN_1&DEV_2", L"ACPI\\Ü(R)"})},
                  {"Class", L"Net"},
                  {"DriverDate", DeviceProperty::Date(2026, 3, 1)},
                  {"Service", L"net"}}});
    // Somebody else has the image open, in every way.
    const HANDLE opened = CreateFileW(image.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(opened, INVALID_HANDLE_VALUE);
    const UniqueHandle<HANDLE, CloseHandle> inUse{opened};
    const auto westOfGreenwich =
        REDIRECT(module, FileTimeToLocalFileTime, [](auto, const FILETIME* utc, FILETIME* local) {
            *local = {utc->dwLowDateTime, utc->dwHighDateTime - 10};  // About 70 minutes.
            return TRUE;
        });
    json expected = R"({"Name": "Contoso Netz 𝄞", "PublishedInfName": "oem7.inf",
        "Manufacturer": "Standard devices", "Version": "1.2.3.4", "DeviceClass": "Net",
        "HWID": "PCI\\VEN_1&DEV_2,ACPI\\Ü", "HWIDList": ["PCI\\VEN_1&DEV_2", "ACPI\\Ü"],
        "DriverDate": "2026-02-28", "PublishedInfNameSha256": null,
        "FileNames": "grün.sys", "FileNamesList": ["grün.sys"]})"_json;
    expected["FileProperties"] = hashed;

    EXPECT_EQ(Collect(*provider, {"nobody"}), json::array({expected}));
    EXPECT_EQ(Document(), json::array({expected}));
    EXPECT_THAT(Status(*provider), ElementsAre(InfoItem("GetOsInfoList success")));

    const auto expectBlanks = [&](const char* blocked, const json& blanks) {
        json masked = expected;
        masked.update(blanks);
        EXPECT_EQ(Collect(*provider, {}, {blocked}), json::array({masked})) << blocked;
    };
    for (const char* key : {"Name", "PublishedInfName", "Manufacturer", "Version", "DeviceClass",
                            "DriverDate", "PublishedInfNameSha256"}) {
        expectBlanks(key, {{key, nullptr}});
    }
    for (const char* key : {"PE256", "SHA256"}) {
        json files = hashed;
        files[0][key] = nullptr;
        expectBlanks(key, {{"FileProperties", files}});
    }
    expectBlanks("HWIDList", R"({"HWID": null, "HWIDList": ["NA"]})"_json);
    expectBlanks("FileProperties", {{"FileProperties", Unhashed("NA")},
                                    {"FileNames", nullptr},
                                    {"FileNamesList", json::array()}});
}

TEST_F(DriverProvider, ImageThatCannotBeFoundCostsNoDevice) {
    const auto drivers =
        FakeDrivers({{L"missing", L"C:/missing/a.sys"},
                     {L"invalid", L"C:\\<|>\\" + std::wstring(40000, L'x') + L"\\b.sys"},
                     {L"lone", L"C:\xD800.sys"},
                     {L"pathless", L""},
                     {L"NA", image},
                     {L"net", image}});
    std::vector<FakeDevice> list = {FakeDevice()};
    for (const wchar_t* service : {L"missing", L"invalid", L"lone", L"pathless", L"NET", L"net"}) {
        list.push_back({{"Service", service}});
    }
    const auto devices = FakeDevices(module, list);
    EXPECT_EQ(Column(Collect(*provider), "FileProperties"),
              json({Unhashed("NA"), Unhashed("a.sys"), Unhashed("b.sys"), Unhashed("\uFFFD.sys"),
                    Unhashed("NA"), Unhashed("NA"), hashed}));
}

TEST_F(DriverProvider, PropertyThatIsTooLongOrOfAnotherTypeIsUnavailable) {
    const DeviceProperty unterminated(0x12, std::string(2048, 'A'));
    const auto devices = FakeDevices(module, {{{"NAME", std::wstring(1023, L'a')}},
                                              {{"NAME", std::wstring(1024, L'a')}},
                                              {{"NAME", {7, "abcd"}}},
                                              {{"NAME", {0x10, std::string(8, '\xFF')}}},
                                              {{"NAME", unterminated}}});
    EXPECT_EQ(Column(Collect(*provider), "Name"),
              json({std::string(1023, 'a'), nullptr, nullptr, nullptr,
                    Utf8(std::wstring(1024, L'\x4141'))}));
    EXPECT_EQ(Document(), Collect(*provider));
}

TEST_F(DriverProvider, SharedImageIsHashedOnceInEachCollection) {
    const auto drivers = FakeDrivers({{L"a", image}, {L"b", L"\\??\\c" + image.substr(1)}});
    const auto devices =
        FakeDevices(module, {{{"Service", L"a"}}, {{"Service", L"b"}}, {{"Service", L"a"}}});
    int hashes = 0;
    const auto counted = REDIRECT(module, BCryptCreateHash, [&](auto real, auto... arguments) {
        return ++hashes, real(arguments...);
    });
    EXPECT_EQ(Column(Collect(*provider), "FileProperties"), json({hashed, hashed, hashed}));
    EXPECT_EQ(hashes, 2);

    folder.Write(L"驱动\\grün.sys", "abc");
    EXPECT_THAT(Collect(*provider)[2]["FileProperties"][0]["SHA256"].get<std::string>(),
                StartsWith("BA7816BF"));
}

TEST_F(DriverProvider, PathsThatLookAlikeEachGetTheirOwnHashes) {
    // Behind the NT prefix, ".." is not resolved.
    const std::wstring roundabout = folder.Path(L"驱动\\..\\驱动\\grün.sys");
    const auto drivers = FakeDrivers({{L"a", BesideProgram(L"letter_case\\Img.sys")},
                                      {L"b", BesideProgram(L"letter_case\\img.sys")},
                                      {L"c", L"\\??\\" + roundabout},
                                      {L"d", roundabout}});
    const auto devices = FakeDevices(module, {{{"Service", L"a"}},
                                              {{"Service", L"b"}},
                                              {{"Service", L"c"}},
                                              {{"Service", L"d"}},
                                              {{"Service", L"c"}}});
    const json files = Column(Collect(*provider), "FileProperties");
    EXPECT_THAT(files[0][0]["SHA256"].get<std::string>(), StartsWith("BA7816BF"));
    EXPECT_THAT(files[1][0]["SHA256"].get<std::string>(), StartsWith("3608BCA1"));
    EXPECT_EQ(files[2], Unhashed("grün.sys"));
    EXPECT_EQ(files[3], hashed);
    EXPECT_EQ(files[4], Unhashed("grün.sys"));
}

TEST_F(DriverProvider, DeviceListThatCannotBeReadRaisesAndClaimsNoSuccess) {
    const auto broken = FAIL_CALLS(module, CM_Get_Device_ID_ListW, CR_FAILURE);
    EXPECT_RAISES(Collect(*provider), "Hox::HoxException 1: Failed to initialize Config Manager");
    EXPECT_EQ(Document(), nullptr);
    EXPECT_THAT(Status(*provider), ElementsAre(ErrorItem("Failed to initialize Config Manager")));
}

}  // namespace
}  // namespace Hox::Test
