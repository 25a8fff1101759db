// What a host may do to the real DLL without coming to harm.
#include "tests/support/mixed_load.h"
#include "tests/support/provider_test.h"

namespace Hox::Test {
namespace {

const Texts kClasses = {"Vestra.Dxa.App",      "Vestra.Dxa.OS",         "Vestra.Dxa.Service",
                        "Vestra.Dxa.Firmware", "Vestra.Dxa.SystemInfo", "Vestra.Dxa.Driver"};

bool IsLoaded() {
    return GetModuleHandleW(kModuleName) != nullptr;
}

std::size_t FreeTlsIndexes() {
    std::vector<DWORD> taken;
    for (DWORD index; (index = TlsAlloc()) != TLS_OUT_OF_INDEXES;) taken.push_back(index);
    for (const DWORD index : taken) TlsFree(index);
    return taken.size();
}

// Wine's GetProcessHandleCount always gives 0.
int OpenHandles() {
    int count = 0;
    for (std::uintptr_t value = 4; value < 0x4000; value += 4) {
        DWORD flags = 0;
        count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags);
    }
    return count;
}

// Wine's own WMI corrupts its memory when two threads query one class at once.
Redirection ThreadSafeWmi(HMODULE module) {
    return FakeWmi(module, L"Win32_OperatingSystem",
                   {{{L"OSArchitecture", L"64-bit"}, {L"BuildNumber", L"26100"}, {L"OSType", 18}}});
}

TEST(HostSafety, EightThreadsMixingRequestsGetRightAnswers) {
    const LoadedModule module;
    const auto wmi = ThreadSafeWmi(module);
    RecordingFramework framework;
    const json expected = Collect(*module.Create(framework, "Vestra.Dxa.OS"));
    RunMixedLoad(module.Create(framework, "Vestra.Dxa.OS"), framework, expected, 100);
}

TEST(HostSafety, EightThreadsCollectAtOnce) {
    const LoadedModule module;
    RecordingFramework framework;
    const TempKey key(kUninstall64 + L"A", {{L"DisplayName", L"A"}, {L"Publisher", L"Fixture"}});
    const TempService service(L"HoxA", L"Fixture", L"a.exe");
    const auto wmi = ThreadSafeWmi(module);

    // Wine's service manager now and then refuses a valid handle when calls overlap.
    std::mutex turn;
#define ONE_AT_A_TIME(function)                                    \
    REDIRECT(module, function, [&](auto real, auto... arguments) { \
        const std::lock_guard lock(turn);                          \
        return real(arguments...);                                 \
    })
    const Redirections serviceManager = {
        ONE_AT_A_TIME(OpenSCManagerA),       ONE_AT_A_TIME(EnumServicesStatusExA),
        ONE_AT_A_TIME(OpenServiceA),         ONE_AT_A_TIME(QueryServiceConfigA),
        ONE_AT_A_TIME(QueryServiceConfig2A), ONE_AT_A_TIME(CloseServiceHandle)};

    const auto devices = FakeDevices(module, {{{"NAME", L"A"}}});
    for (const std::string& providerClass : kClasses) {
        const json expected = Collect(*module.Create(framework, providerClass), {"fixture"});
        const ProviderPtr provider = module.Create(framework, providerClass);
        std::array<std::string, 8> documents;
        RunTogether(8, [&](int thread) {
            EXPECT_EQ(Collect(*provider, {"fixture"}), expected);
            documents[thread] = provider->GetData("");
        });
        EXPECT_THAT(documents, testing::Each(documents[0]));
    }
}

TEST(HostSafety, ModuleIsLoadedUsedReleasedWhileSamplingAndUnloadedManyTimes) {
    const auto useOnce = [](int round) {
        const LoadedModule module;
        RecordingFramework framework;
        const ProviderPtr other = module.Create(framework, kClasses[round % kClasses.size()]);
        EXPECT_THAT(other->ExecuteCommand("", kCollectCommand), StartsWith("{"));
        EXPECT_RAISES(other->GetData("x"), kInvalidPath + "x");

        const ProviderPtr sampled = module.Create(framework, kClasses[round % 2 ? 1 : 4]);
        StartSampling(*sampled, "CountryCode");
        // Otherwise the release meets a thread that is starting or collecting.
        if (round % 5 == 0) framework.samples.WaitFor(1);
    };

    // Windows' own DLLs stay, and have taken what they need, as in a host that has been running.
    const TempFolder folder;
    const LoadedModule keeper(folder.Copy(BesideProgram(kModuleName), L"keeper.dll"));
    for (int round = 0; round < 12; ++round) useOnce(round);

    const std::size_t indexesBefore = FreeTlsIndexes();
    for (int round = 0; round < 300; ++round) {
        useOnce(round);
        ASSERT_FALSE(IsLoaded());
    }
    EXPECT_GE(FreeTlsIndexes(), indexesBefore);
}

TEST(HostSafety, ProviderWhoseDocumentWasWaitedForLeavesNoHandle) {
    const LoadedModule module;
    const auto useOnce = [&] {
        Counter collecting, waits;
        const auto waiting = REDIRECT(module, WaitForSingleObject, [&](auto real, auto... all) {
            if (collecting.Value() > 0) waits.Increment();
            return real(all...);
        });
        // The first sampler goes on collecting until the second waits for the document.
        const auto slow = REDIRECT(module, GetUserGeoID, [&](auto real, auto kind) {
            collecting.Increment();
            waits.WaitFor(1);
            return real(kind);
        });
        RecordingFramework framework;
        const ProviderPtr provider = module.Create(framework, "Vestra.Dxa.SystemInfo");
        StartSampling(*provider, "TimeZone");
        collecting.WaitFor(1);
        StartSampling(*provider, "CountryCode");
        framework.samples.WaitFor(2);
    };

    useOnce();
    const int before = OpenHandles();
    for (int round = 0; round < 30; ++round) useOnce();
    // The thread library's own few locks each take a handle when they are first waited for.
    EXPECT_LT(OpenHandles() - before, 10);
}

TEST(HostSafety, ModuleMayBeFreedWhileTheNoticeThatReleasedItsLastProviderStillRuns) {
    for (int round = 0; round < 50; ++round) {
        RecordingFramework framework;
        Counter step;
        {
            const LoadedModule module;
            ProviderPtr provider = module.Create(framework, "Vestra.Dxa.SystemInfo");
            framework.onSample = [&](auto...) {
                step.WaitFor(1);
                provider.reset();
                step.Increment();
                step.WaitFor(3);
            };
            StartSampling(*provider, "TimeZone");
            step.Increment();
            step.WaitFor(2);
        }
        EXPECT_TRUE(IsLoaded());
        step.Increment();

        // Nothing signals an unload.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (IsLoaded() && std::chrono::steady_clock::now() < deadline) SwitchToThread();
        ASSERT_FALSE(IsLoaded());
    }
}

TEST(HostSafety, BadRequestGetsItsErrorAndTheProviderWorksAsBefore) {
    const LoadedModule module;
    RecordingFramework framework;
    const TempKey key(kUninstall64 + L"A", {{L"DisplayName", L"A"}, {L"Publisher", L"Fixture"}});
    const TempService service(L"HoxA", L"Fixture", L"a.exe");
    const std::string collectWith = R"({"command": "collect_data", "parameters": )";
    const std::pair<std::string, std::string> tooDeep = {
        R"({"init": )" + std::string(50000, '[') + std::string(50000, ']') + "}",
        "Hox::InvalidArgumentException 400: JSON text is nested too deeply"};
    const std::pair<std::string, std::string> commands[] = {
        {"", kParseError},
        tooDeep,
        {"\"\xFF\"", kParseError},
        {"{}", kSchemaFailure + "command: At  of {} - "},
        {R"({"command": 1})", kSchemaFailure + "command: At /command of 1 - "},
        {collectWith + R"({"blocked": {"properties": [1]}}})",
         kSchemaFailure + "command: At /parameters/blocked/properties/0 of 1 - "},
        {collectWith + R"({"manufactuter.collect": [1]}})", kSchemaFailure + "command: At "},
        {collectWith + R"({"manufacturer.collect": [1]}})", kWrongType},
    };
    const std::pair<std::string, std::string> configs[] = {
        {"", kParseError},
        tooDeep,
        {"[]", kNotAnObject},
        {R"({"init": {"a": 1}})", kSchemaFailure + "Provider init for Node1 : "},
        {R"({"children": [{}]})", kWrongType},
    };
    const std::pair<std::string, std::string> settings[] = {
        {"", kParseError},
        tooDeep,
        {"{}", "Hox::InvalidArgumentException 400: Invalid event settings"},
        {R"({"body": {"TriggerSampling": {"SamplingInterval": null}}})", kWrongType},
    };

    for (const std::string& providerClass : kClasses) {
        SCOPED_TRACE(providerClass);
        const ProviderPtr provider = module.Create(framework, providerClass);
        const auto state = [&] {
            return json{provider->GetData(""), Collect(*provider, {"fixture"}), Status(*provider)};
        };
        const json before = state();
        const bool samples = json::parse(provider->GetData("")).is_object();
        const std::string unknownEvent = kProviderFailure + "Failed to register for event.";

        for (const auto& row : commands) {
            EXPECT_RAISES(provider->ExecuteCommand("", row.first), StartsWith(row.second));
        }
        for (const auto& row : configs) {
            EXPECT_RAISES(module.Create(framework, providerClass, row.first),
                          StartsWith(row.second));
        }
        for (const auto& row : settings) {
            EXPECT_RAISES(provider->RegisterForEvent("CountryCode", nullptr, nullptr, row.first),
                          StartsWith(samples ? row.second : unknownEvent));
        }
        EXPECT_RAISES(provider->GetData("0.~"), kInvalidPath + "0.~");
        EXPECT_RAISES(provider->SetValue("CountryCode", "1"),
                      StartsWith(samples ? kProviderFailure + "Unsupported method" : kInvalidPath));
        EXPECT_EQ(state(), before);
    }
    EXPECT_EQ(framework.samples.Value(), 0);
}

}  // namespace
}  // namespace Hox::Test
