// Fails each Windows call of a collection in turn, on a thread without COM and on one in a
// single-threaded apartment, and compares what that does to the answer with what it should do.
#include <set>

#include "tests/support/provider_test.h"
#include "tests/support/smbios_builder.h"
#include "tests/support/windows_calls.h"

namespace Hox::Test {
namespace {

// A field's name means that the field lost its value, or entries of it.
using Effects = std::set<std::string>;

// Whether all that the field still says was also in the intact answer.
bool OnlyLost(const json& field, const json& intact) {
    const std::string known = intact.dump();
    return std::ranges::all_of(field.flatten(), [&](const json& leaf) {
        if (leaf.is_null() || leaf == "NA") return true;
        std::istringstream pieces(leaf.get<std::string>());
        for (std::string piece; std::getline(pieces, piece, ';');) {
            if (known.find(piece) == known.npos) return false;
        }
        return true;
    });
}

void Compare(const json& data, const json& intact, Effects& effects) {
    if (data.is_null()) {
        effects.insert("no data");
    } else if (data.is_object()) {
        for (const auto& [key, value] : intact.items()) {
            if (data.at(key) == value) continue;
            effects.insert(OnlyLost(data[key], value) ? key : "another " + key);
        }
    } else if (data.size() == intact.size()) {
        for (std::size_t i = 0; i < data.size(); ++i) Compare(data[i], intact[i], effects);
    } else {
        EXPECT_THAT(data, testing::IsSubsetOf(intact));
        effects.insert("loses " + std::to_string(intact.size() - data.size()));
    }
}

class FailingCalls : public testing::Test {
protected:
    // Each row gives some functions, and all that failing any one call of each of them leads to.
    void Sweep(const std::string& providerClass,
               const std::vector<std::pair<Texts, Effects>>& rows) {
        const ProviderPtr provider = module.Create(framework, providerClass);
        std::map<std::string, Effects> seen;
        for (const bool singleThreaded : {false, true}) {
            std::jthread([&] {
                if (singleThreaded) CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
                SweepOnThisThread(*provider, seen);
                if (singleThreaded) CoUninitialize();
                EXPECT_FALSE(CurrentApartment());
            });
        }
        for (const auto& [functions, effects] : rows) {
            for (const std::string& function : functions) {
                EXPECT_EQ(seen.at(function), effects) << function;
                seen.erase(function);
            }
        }
        EXPECT_THAT(seen, IsEmpty());
    }

    const LoadedModule module;
    RecordingFramework framework;
    const TempFolder folder;

private:
    void SweepOnThisThread(IProvider& provider, std::map<std::string, Effects>& seen) {
        const auto apartment = CurrentApartment();
        const HandleLedger ledger(module);
        json intact;
        Texts calls;
        {
            const FailingCall none(module, FailingCall::kNone);
            intact = Collect(provider, {"fixture"});
            calls = none.Calls();
        }
        for (std::size_t index = 0; index < calls.size(); ++index) {
            SCOPED_TRACE(calls[index]);
            const FailingCall failing(module, index);
            Effects& effects = seen[calls[index]];
            json data;
            if (const auto failure = Failure([&] { data = Collect(provider, {"fixture"}); });
                failure != kNoFailure) {
                effects.insert(failure);
            } else {
                Compare(data, intact, effects);
            }
            ASSERT_THAT(ledger.Imbalances(), IsEmpty());
            ASSERT_EQ(CurrentApartment(), apartment);
        }
        EXPECT_EQ(Collect(provider, {"fixture"}), intact);
    }
};

const Texts kRegistryWalk = {"RegOpenKeyExW", "RegQueryInfoKeyA", "RegEnumKeyExW"};
const Texts kWmiQuery = {
    "CoInitializeEx", "CoCreateInstance", "ConnectServer", "ExecQuery", "Next", "Get"};

TEST_F(FailingCalls, App) {
    folder.Write(L"bin\\tool.exe");
    const InstalledProduct product;
    const TempKey key(kUninstall32 + L"A", {{L"DisplayName", L"Vestra Folder"},
                                            {L"Publisher", L"Fixture"},
                                            {L"InstallLocation", folder.Path()}});
    const auto packages = FakePackages(module, {{L"One", L"Fixture", folder.Path(), L"a"},
                                                {L"Two", L"Fixture", folder.Path(), L"b"}});
    Sweep("Vestra.Dxa.App",
          {{kRegistryWalk, {"loses 1"}},
           {{"RegQueryValueExA"}, {"loses 1", "Version", "UUID", "FileNames", "FileNamesList"}},
           {{"MsiGetProductInfoA", "MsiOpenDatabaseA", "MsiDatabaseOpenViewA", "MsiViewExecute",
             "MsiViewFetch", "MsiRecordGetStringA", "GetFileAttributesW", "FindFirstFileW",
             "FindNextFileW", "InstalledLocation", "IStorageItem", "Path"},
            {"FileNames", "FileNamesList"}},
           {{"CoInitializeEx", "WindowsCreateString", "RoActivateInstance", "IPackageManager",
             "FindPackages", "First", "HasCurrent"},
            {"loses 2"}},
           {{"Current", "MoveNext", "IPackage2", "DisplayName", "PublisherDisplayName", "Id",
             "Version", "ResourceId"},
            {"loses 1"}}});
}

TEST_F(FailingCalls, OS) {
    const auto wmi =
        FakeWmi(module, L"Win32_OperatingSystem", {{{L"Caption", L"Windows"}, {L"OSType", 18}}});
    Sweep("Vestra.Dxa.OS", {{kWmiQuery, {"Caption", "Type"}},
                            {{"CoSetProxyBlanket"}, {}},
                            {{"SysAllocString"}, {"a foreign exception"}}});
}

TEST_F(FailingCalls, Service) {
    const TempService service(L"HoxA", L"Fixture A",
                              folder.Copy(BesideProgram(L"versioned.dll"), L"a.exe"), L"Described");
    const TempService rooted(L"HoxB", L"Fixture B", L"%SystemRoot%\\b.exe");
    const Effects fileFields = {"FileName", "FileNamesList", "Version", "FileVersion", "Copyright"};
    Sweep("Vestra.Dxa.Service",
          {{{"OpenSCManagerA"}, {"Hox::HoxException 1: OpenSCManager failed"}},
           {{"EnumServicesStatusExA"}, {"Hox::HoxException 1: EnumServicesStatusEx failed"}},
           {{"OpenServiceA"}, {"ServiceType", "Description"}},
           {{"QueryServiceConfigA"}, {"ServiceType"}},
           {{"QueryServiceConfig2A"}, {"Description"}},
           {kRegistryWalk, fileFields},
           {{"RegQueryValueExA"}, fileFields},
           // The variable stays in the path.
           {{"GetEnvironmentVariableA"}, {"another FileName", "another FileNamesList"}},
           {{"GetFileVersionInfoSizeA", "GetFileVersionInfoA", "VerQueryValueA"},
            {"Version", "FileVersion", "Copyright"}}});
}

TEST_F(FailingCalls, Firmware) {
    const auto firmware = FakeFirmware(module, LaptopTable());
    Sweep("Vestra.Dxa.Firmware", {{{"GetSystemFirmwareTable"}, {"loses 2"}}});
}

TEST_F(FailingCalls, SystemInfo) {
    const auto firmware = FakeFirmware(module, LaptopTable());
    const auto country = FakeCountry(module, L"Germany");
    Sweep("Vestra.Dxa.SystemInfo",
          {{{"GetSystemFirmwareTable"},
            {"BaseboardManufacturer", "BaseboardProduct", "BaseboardSerialnumber",
             "BaseboardVersion", "SystemFamily", "SystemManufacturer", "SystemModel",
             "SystemSerialNumber", "SystemsSKU"}},
           {{"GetTimeZoneInformation"}, {"TimeZone"}},
           {{"GetUserGeoID", "GetGeoInfoA"}, {"CountryCode", "CountryName"}}});
}

TEST_F(FailingCalls, Driver) {
    const auto wmi = FakeWmi(module, L"Win32_SystemDriver",
                             {{{L"Name", L"net"}, {L"PathName", BesideProgram(L"signed.sys")}}});
    const auto devices =
        FakeDevices(module, {{{"NAME", L"One"}, {"DriverDate", DeviceProperty::Date(2026, 3, 1)}},
                             {{"NAME", L"Two"}, {"Service", L"net"}}});
    Sweep(
        "Vestra.Dxa.Driver",
        {{{"CM_Get_Device_ID_List_SizeW", "CM_Get_Device_ID_ListW"},
          {"Hox::HoxException 1: Failed to initialize Config Manager"}},
         {{"CM_Locate_DevNodeW"}, {"loses 1"}},
         {{"CM_Get_DevNode_PropertyW"},
          {"Name", "DriverDate", "FileNames", "FileNamesList", "FileProperties"}},
         {{"FileTimeToLocalFileTime", "FileTimeToSystemTime"}, {"DriverDate"}},
         {kWmiQuery, {"FileNames", "FileNamesList", "FileProperties"}},
         {{"CoSetProxyBlanket", "GetFileInformationByHandle"}, {}},
         {{"SysAllocString"}, {"a foreign exception"}},
         {{"GetFileAttributesW", "CreateFileW", "GetFileType", "GetFileSizeEx", "ReadFile",
           "BCryptOpenAlgorithmProvider", "BCryptCreateHash", "BCryptHashData", "BCryptFinishHash"},
          {"FileProperties"}}});
}

TEST_F(FailingCalls, RealWmiAnswersInASingleThreadedApartmentAndLeavesItThere) {
    const ProviderPtr provider = module.Create(framework, "Vestra.Dxa.OS");
    std::jthread([&] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
        const auto apartment = CurrentApartment();
        EXPECT_EQ(Collect(*provider)["Type"], "WINNT");
        EXPECT_EQ(CurrentApartment(), apartment);
        CoUninitialize();
    });
}

}  // namespace
}  // namespace Hox::Test
