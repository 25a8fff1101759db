#include "tests/support/provider_test.h"

namespace Hox::Test {
namespace {

class AppProvider : public ProviderTest {
protected:
    AppProvider() : ProviderTest("Vestra.Dxa.App") {}
};

TEST_F(AppProvider, ListsBothRegistryViewsAndThenThePackages) {
    folder.Write(L"app(R).exe");
    folder.Write(L"second.exe");
    const TempKey narrow(kUninstall32 + L"A", {{L"DisplayName", L"Narrow"},
                                               {L"Publisher", L"Fixture"},
                                               {L"UninstallString", L"uninstall.exe"},
                                               {L"InstallLocation", folder.Path()}});
    const TempKey wide(kUninstall64 + L"B", {{L"DisplayName", L" Büro®  Tool (x64)"},
                                             {L"Publisher", L"Fixture™ Ltd"},
                                             {L"DisplayVersion", L"1.0 (beta)"},
                                             {L"UninstallString", L"MsiExec.exe /X{AB-12}"}});
    const TempKey skipped[] = {
        TempKey(kUninstall64 + L"A1"),
        TempKey(kUninstall64 + L"A2", {{L"DisplayName", L"No publisher"}}),
        TempKey(kUninstall64 + L"A3", {{L"Publisher", L"Fixture"}}),
        TempKey(kUninstall64 + L"A4", {{L"DisplayName", L"NA"}, {L"Publisher", L"Fixture"}}),
        TempKey(kUninstall64 + L"A5", {{L"DisplayName", L"Other"}, {L"Publisher", L"Fixtures"}}),
    };
    const auto packages = FakePackages(module, {{L"", L"Fixture"},
                                                {L"Other", L"Contoso"},
                                                {L"写真 𝄞™", L"Fixture", folder.Path(), L"split"}});

    const json expected = R"json([
        {"Name": "Büro Tool x64", "Manufacturer": "Fixture Ltd", "Version": "1.0 (beta)",
         "UUID": "AB-12", "FileNames": null, "FileNamesList": []},
        {"Name": "Narrow", "Manufacturer": "Fixture", "Version": null,
         "UUID": null, "FileNames": null, "FileNamesList": []},
        {"Name": "写真 𝄞", "Manufacturer": "Fixture", "Version": "1.2.3.65535", "UUID": "split",
         "FileNames": "app.exe;second.exe", "FileNamesList": ["app.exe", "second.exe"]}])json"_json;
    EXPECT_EQ(CollectFixtures(), expected);
    EXPECT_EQ(CollectFixtures({"Manufacturer", "Version", "UUID", "FileNames", "name"}), expected);
    EXPECT_THAT(Status(*provider), ElementsAre(InfoItem("GetInstalledApplicationsList success")));

    const std::pair<const char*, json> blocks[] = {
        {"manufacturer", {{"Manufacturer", nullptr}}},
        {"version", {{"Version", nullptr}}},
        {"uuid", {{"UUID", nullptr}}},
        {"filenames", {{"FileNames", nullptr}, {"FileNamesList", json::array()}}}};
    for (const auto& [key, blanks] : blocks) {
        json masked = expected;
        for (json& record : masked) record.update(blanks);
        EXPECT_EQ(CollectFixtures({key}), masked) << key;
    }

    EXPECT_THAT(Document(), testing::IsSupersetOf(expected));
    EXPECT_THAT(Status(*provider), ElementsAre(InfoItem("GetInstalledApplicationsList success"),
                                               InfoItem("namespace_ filled successfully")));
}

TEST_F(AppProvider, MakersProductGetsItsProgramsFromItsInstallerPackage) {
    const InstalledProduct product;
    const json records = CollectFixtures();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["Name"], "Vestra Tool");
    EXPECT_EQ(records[0]["UUID"], InstalledProduct::kCode);
    EXPECT_THAT(records[0]["FileNamesList"].get<Texts>(),
                testing::UnorderedElementsAre("tool.exe", "Long Name.EXE", "Grn.exe"));
}

TEST_F(AppProvider, MakersProductWithoutAPackageGetsThemFromItsFolder) {
    folder.Write(L"location\\located.exe");
    folder.Write(L"source\\setup.exe");
    const TempKey located(kUninstall64 + L"A",
                          {{L"DisplayName", L"MyVESTRAtool"},
                           {L"Publisher", L"Fixture"},
                           {L"InstallLocation", L'"' + folder.Path(L"location") + L'"'},
                           {L"InstallSource", folder.Path(L"source")}});
    const TempKey sourced(kUninstall64 + L"B", {{L"DisplayName", L"Tool"},
                                                {L"Publisher", L"Vestra Fixture"},
                                                {L"InstallLocation", L""},
                                                {L"InstallSource", folder.Path(L"source")}});
    EXPECT_EQ(Column(CollectFixtures(), "FileNames"), json({"located.exe", "setup.exe"}));
}

TEST_F(AppProvider, FindingNothingIsReportedAndTriedAgain) {
    {
        const auto noKeys = FAIL_CALLS(module, RegOpenKeyExW, ERROR_ACCESS_DENIED);
        EXPECT_EQ(provider->ExecuteCommand("", kCollectCommand), "{}");
        EXPECT_EQ(Document(), nullptr);
    }
    EXPECT_THAT(
        Status(*provider),
        ElementsAre(ErrorItem("RegInit Failed forAPPx64"), ErrorItem("RegInit Failed for APPX86"),
                    ErrorItem("No Device found with given criteria"),
                    ErrorItem("RegInit Failed forAPPx64;RegInit Failed for APPX86;"
                              "No Device found with given criteria;")));

    const auto packages = FakePackages(module, {{L"Late", L"Fixture"}});
    EXPECT_EQ(Document().back()["Name"], "Late");
}

TEST_F(AppProvider, ExceptionWhileCollectingTheDocumentBecomesAStatusItem) {
    const std::function<void()> raisers[] = {[] { throw HoxException("ours", 1); },
                                             [] { throw std::runtime_error("standard"); },
                                             [] { throw 42; }};
    for (const auto& raise : raisers) {
        const auto raising = REDIRECT(module, RegOpenKeyExW, [&](auto...) { return raise(), 0; });
        EXPECT_EQ(Document(), nullptr);
    }
    EXPECT_THAT(Status(*provider),
                ElementsAre("ERROR 701 Hox exception 'ours'.", ErrorItem("standard"),
                            "ERROR 703 Unknown exception."));
}

}  // namespace
}  // namespace Hox::Test
