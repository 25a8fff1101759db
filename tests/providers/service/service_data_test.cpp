#include <list>

#include "tests/support/provider_test.h"

namespace Hox::Test {
namespace {

using Entry = ENUM_SERVICE_STATUS_PROCESSA;

class ServiceProvider : public ProviderTest {
protected:
    ServiceProvider() : ProviderTest("Vestra.Dxa.Service") {}

    // One service of an unfiltered collection; null when it isn't listed.
    json Named(const char* serviceName) {
        for (const json& record : Collect(*provider)) {
            if (record["ServiceName"] == serviceName) return record;
        }
        return nullptr;
    }

    // Wine hands out the whole list or nothing. This gives one service a call, in states 0 to 8,
    // until it has given `available`; then it fails with the error.
    Redirection EnumerateOneByOne(DWORD available, DWORD error) {
        return REDIRECT(module, EnumServicesStatusExA,
                        [=](auto, auto, auto, auto, auto, BYTE* buffer, DWORD size, DWORD* needed,
                            DWORD* count, DWORD* resume, auto) {
                            static char name[] = "Fixture";
                            *needed = sizeof(Entry);
                            *count = size >= sizeof(Entry) && *resume < available;
                            if (*count) {
                                auto& entry = *reinterpret_cast<Entry*>(buffer) = {name, name, {}};
                                entry.ServiceStatusProcess.dwCurrentState = (*resume)++;
                            }
                            SetLastError(buffer && !*count ? error : ERROR_MORE_DATA);
                            return *resume == 9;
                        });
    }
};

TEST_F(ServiceProvider, ReportsAServiceWithTheVersionsOfItsImage) {
    const std::wstring image = folder.Copy(BesideProgram(L"versioned.dll"), L"my tool.exe");
    const TempService service(L"HoxA", L"Fixture B® – (A)™", L'"' + image + L"\" --run a.sys",
                              L" Für Contoso® –Â1 CHÂTEAU™  (x64) it’s");
    json expected = R"json({"DisplayName": "Fixture B(R) - (A)(TM)", "ServiceName": "HoxA",
        "Description": "Für Contoso - 1 CHÂTEAU x64 it's", "ServiceType": "Own process",
        "Status": "Stopped", "Version": "10.0.0.65535", "FileVersion": "6.2.19041.1",
        "Copyright": "Contoso"})json"_json;
    expected["FileName"] = Utf8(image);
    expected["FileNamesList"] = {Utf8(image)};

    EXPECT_EQ(CollectFixtures({"Description", "FileName"}), json::array({expected}));
    EXPECT_THAT(Document(), Contains(expected));
    EXPECT_EQ(Named("PlugPlay")["Status"], "Running");
    EXPECT_THAT(Status(*provider), ElementsAre(InfoItem("GetInstalledApplicationsList success")));

    const auto expectBlanks = [&](const char* blocked, const Texts& keys) {
        json masked = expected;
        for (const std::string& key : keys) masked[key] = nullptr;
        if (masked["FileName"].is_null()) masked["FileNamesList"] = {"NA"};
        EXPECT_EQ(CollectFixtures({blocked}), json::array({masked})) << blocked;
    };
    for (const char* key :
         {"DisplayName", "ServiceType", "Status", "Version", "FileVersion", "Copyright"}) {
        expectBlanks(key, {key});
    }
    expectBlanks("FileNamesList", {"FileName"});
    expectBlanks("ServiceName", {"ServiceName", "FileName", "Version", "FileVersion", "Copyright"});
}

TEST_F(ServiceProvider, OddServicesAreListedWithWhatIsKnownOfThem) {
    const std::wstring odd = folder.Copy(BesideProgram(L"odd_module.dll"), L"odd.sys");
    const TempService services[] = {
        {L"Hox1", L"Fixture 1", L"\\??\\" + odd, L"", SERVICE_KERNEL_DRIVER},
        {L"Hox2", L"Fixture 2", L"%SystemRoot%\\a;b.sys", L"", SERVICE_FILE_SYSTEM_DRIVER},
        {L"Hox3", L"Fixture 3", L"SystemRoot.exe", L"", SERVICE_WIN32_SHARE_PROCESS},
        {L"Hox4", L"Fixture 4", L"run.bat", L"",
         SERVICE_WIN32_OWN_PROCESS | SERVICE_INTERACTIVE_PROCESS},
    };
    const json records = CollectFixtures();
    EXPECT_EQ(Column(records, "ServiceType"), json({"Kernel Driver", "File System Driver",
                                                    "Shared process", "Interactive Process"}));
    EXPECT_EQ(
        Column(records, "FileNamesList"),
        json(std::vector<Texts>{{Utf8(odd)}, {"C:\\windows\\a", "b.sys"}, {"SystemRoot.exe"}, {}}));
    EXPECT_EQ(Column(records, "Version"), R"(["7 beta", null, null, null])"_json);
    EXPECT_EQ(records[0]["FileVersion"], nullptr);
    EXPECT_EQ(records[0]["Copyright"], "(C) 2026 CÂMARA Müller (R)");
    EXPECT_EQ(records[0]["Description"], nullptr);
}

TEST_F(ServiceProvider, ServiceWithoutADisplayNameIsLeftOutOnlyByAManufacturerList) {
    for (const wchar_t* displayName : {L"NA", L""}) {
        const TempService service(L"HoxA", displayName, L"a.exe");
        EXPECT_EQ(Named("HoxA").at("DisplayName"), nullptr);
        EXPECT_EQ(Collect(*provider, {"NA"}), nullptr);
    }
}

TEST_F(ServiceProvider, ImagePathIsThatOfTheServicesKeyInTheCurrentControlSet) {
    // The key is there first, and keeps its own spelling.
    const TempKey key(LR"(System\CurrentControlSet\Services\HOXa)");
    const TempService recased(L"HoxA", L"Fixture A", LR"(C:\a.exe)");
    const TempService marked(L"HoxB®", L"Fixture B", LR"(C:\b.exe)");
    EXPECT_EQ(Column(CollectFixtures(), "FileName"), json({R"(C:\a.exe)", R"(C:\b.exe)"}));

    const TempKey staleSet(LR"(System\ControlSet001)");
    const TempKey stale(LR"(System\ControlSet001\Services\HoxA)",
                        {{L"ImagePath", LR"(C:\stale.exe)"}});
    EXPECT_EQ(Named("HoxA").at("FileName"), R"(C:\a.exe)");

    const auto noCurrentSet =
        REDIRECT(module, RegOpenKeyExW, [](auto real, HKEY parent, auto path, auto... rest) {
            const bool current = std::wstring_view(path).starts_with(LR"(System\Current)");
            return current ? ERROR_FILE_NOT_FOUND : real(parent, path, rest...);
        });
    EXPECT_EQ(Named("HoxA").at("FileName"), R"(C:\stale.exe)");
}

TEST_F(ServiceProvider, VersionsAreReadOnlyFromAPathThatNeedsNoSearch) {
    const std::wstring planted =
        folder.Copy(BesideProgram(L"versioned.dll"), LR"(%ProgramFiles%\a.exe)");
    folder.Copy(planted, L"a.exe");
    const std::pair<std::wstring, json> cases[] = {
        {planted, "6.2.19041.1"}, {LR"(%ProgramFiles%\a.exe)", nullptr}, {L"a.exe", nullptr},
        {L"C:a.exe", nullptr},    {planted.substr(2), nullptr},
    };
    wchar_t workingFolder[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, workingFolder);
    ASSERT_TRUE(SetCurrentDirectoryW(folder.Path().c_str()));
    for (const auto& [path, version] : cases) {
        const TempService service(L"HoxA", L"Fixture", path);
        const json record = CollectFixtures().at(0);
        EXPECT_EQ(record["FileName"], Utf8(path));
        EXPECT_EQ(record["FileVersion"], version) << Utf8(path);
    }
    SetCurrentDirectoryW(workingFolder);

    // There is no share to read from, so it is enough that the file is asked for.
    const TempService shared(L"HoxA", L"Fixture", LR"(\\server\share\a.exe)");
    Texts asked;
    const auto offline = REDIRECT(module, GetFileVersionInfoSizeA,
                                  [&](auto, auto path, auto) { return asked.push_back(path), 0; });
    CollectFixtures();
    EXPECT_THAT(asked, ElementsAre(R"(\\server\share\a.exe)"));
}

TEST_F(ServiceProvider, OrdinaryUserGetsTypeDescriptionAndImage) {
    const TempService service(L"HoxA", L"Fixture", L"a.exe", L"Described");
    const auto ordinary =
        REDIRECT(module, OpenServiceA, [](auto real, auto manager, auto name, DWORD access) {
            return access & ~SERVICE_QUERY_CONFIG ? nullptr : real(manager, name, access);
        });
    const auto ordinaryManager =
        REDIRECT(module, OpenSCManagerA, [](auto real, auto machine, auto database, DWORD access) {
            constexpr DWORD kAllowed = SC_MANAGER_CONNECT | SC_MANAGER_ENUMERATE_SERVICE;
            return access & ~kAllowed ? nullptr : real(machine, database, access);
        });
    const auto readOnlyKeys =
        REDIRECT(module, RegOpenKeyExW,
                 [](auto real, auto parent, auto path, auto options, REGSAM access, auto key) {
                     return access & ~(KEY_READ | KEY_WOW64_64KEY)
                                ? ERROR_ACCESS_DENIED
                                : real(parent, path, options, access, key);
                 });
    const json record = CollectFixtures().at(0);
    EXPECT_EQ(record["FileName"], "a.exe");
    EXPECT_EQ(record["ServiceType"], "Own process");
    EXPECT_EQ(record["Description"], "Described");
}

TEST_F(ServiceProvider, EnumerationIsResumedUntilTheListIsComplete) {
    const auto paged = EnumerateOneByOne(9, ERROR_SUCCESS);
    EXPECT_EQ(Column(CollectFixtures(), "Status"),
              json({"Unknown", "Stopped", "Start pending", "Stop pending", "Running",
                    "Continue pending", "Pause pending", "Paused", "Unknown"}));
}

TEST_F(ServiceProvider, LongListIsAskedForInPagesUnlessAPageBringsNothing) {
    constexpr DWORD kPage = 256 * 1024;
    const auto paged = EnumerateOneByOne(9, ERROR_SUCCESS);
    for (const bool wantsPages : {true, false}) {
        const auto picky = REDIRECT(
            module, EnumServicesStatusExA,
            [=](auto real, auto manager, auto level, auto type, auto state, BYTE* buffer,
                DWORD size, DWORD* needed, auto... rest) {
                const DWORD accepted = (size <= kPage) == wantsPages ? size : 0;
                const BOOL complete = real(manager, level, type, state, accepted ? buffer : nullptr,
                                           accepted, needed, rest...);
                *needed = 2 * kPage;
                return complete;
            });
        EXPECT_EQ(CollectFixtures().size(), 9u) << wantsPages;
    }
}

TEST_F(ServiceProvider, RealListThatOverflowsAPageIsComplete) {
    const std::size_t others = Collect(*provider).size();
    std::list<TempService> services;
    while (services.size() < 2600) {
        const std::wstring number = std::to_wstring(10'000'001 + services.size());
        services.emplace_back(L"ExampleService" + number.substr(2),
                              L"Example Service Number " + number.substr(1), L"a.exe");
    }
    EXPECT_EQ(Collect(*provider).size(), others + services.size());
}

TEST_F(ServiceProvider, EnumerationThatFailsRaisesUnlikeOneThatMatchesNothing) {
    EXPECT_EQ(Collect(*provider, {"nobody"}), nullptr);
    EXPECT_THAT(Status(*provider), IsEmpty());

    for (const DWORD error : {ERROR_ACCESS_DENIED, ERROR_MORE_DATA}) {
        const auto paged = EnumerateOneByOne(3, error);
        EXPECT_RAISES(Collect(*provider), "Hox::HoxException 1: EnumServicesStatusEx failed");
        EXPECT_EQ(Document(), nullptr);
    }
    const auto noManager = FAIL_CALLS(module, OpenSCManagerA, nullptr);
    EXPECT_RAISES(Collect(*provider), "Hox::HoxException 1: OpenSCManager failed");
    EXPECT_THAT(Status(*provider), ElementsAre(ErrorItem("EnumServicesStatusEx failed"),
                                               ErrorItem("OpenSCManager failed")));
}

TEST_F(ServiceProvider, EnumerationWithoutABufferRaises) {
    {
        const auto noSize = FAIL_CALLS(module, EnumServicesStatusExA, TRUE);
        EXPECT_RAISES(CollectFixtures(),
                      "Hox::HoxException 1: EnumServicesStatusEx failed with NULL buffer");
    }
    const auto paged = EnumerateOneByOne(9, ERROR_SUCCESS);
    bool probed = false;
    const auto probe = REDIRECT(module, EnumServicesStatusExA, [&](auto real, auto... arguments) {
        probed = true;
        return real(arguments...);
    });
    const auto noMemory = REDIRECT(module, malloc, [&](auto real, std::size_t size) {
        return std::exchange(probed, false) ? nullptr : real(size);
    });
    const auto noZeroedMemory = REDIRECT(module, calloc, [&](auto real, auto... arguments) {
        return std::exchange(probed, false) ? nullptr : real(arguments...);
    });
    EXPECT_RAISES(CollectFixtures(), "Hox::HoxException 1: EnumServicesStatusEx os_malloc");
    EXPECT_THAT(Status(*provider),
                ElementsAre(ErrorItem("EnumServicesStatusEx failed with NULL buffer"),
                            ErrorItem("EnumServicesStatusEx os_malloc")));
}

}  // namespace
}  // namespace Hox::Test
