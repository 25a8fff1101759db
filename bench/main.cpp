// Times the real DLL beside the bare Windows calls for the same work. Exits with 1 when a figure
// misses its limit.
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <list>

#include "bench/bare_calls.h"
#include "tests/support/commands.h"
#include "tests/support/fake_machine.h"
#include "tests/support/loaded_module.h"
#include "tests/support/real_machine.h"
#include "tests/support/temp_folder.h"

namespace Hox::Bench {
namespace {

using namespace Test;

constexpr int kRounds = 9;
constexpr double kOverheadLimit = 1.25;
constexpr std::size_t kMiB = 1024 * 1024;

void Require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(what);
}

class Timings {
public:
    template <typename Work>
    void Time(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        milliseconds_.push_back(std::chrono::duration<double, std::milli>(elapsed).count());
    }

    double Median() {
        std::ranges::sort(milliseconds_);
        return milliseconds_[milliseconds_.size() / 2];
    }

private:
    std::vector<double> milliseconds_;
};

double PeakMemoryMiB() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    Require(counters.PeakWorkingSetSize > 0, "Peak memory can't be read");
    return static_cast<double>(counters.PeakWorkingSetSize) / kMiB;
}

class Benchmark {
public:
    Benchmark() {
        std::printf("%-52s %10s %10s %8s %8s\n", "medians of alternating rounds", "module",
                    "against", "figure", "limit");
    }

    bool AllMet() const { return allMet_; }

    // Run this first, before anything else has raised the process's peak memory.
    void Drivers() {
        constexpr std::size_t kSize = 128 * kMiB;
        std::string block = ReadWholeFile(BesideProgram(L"versioned.dll"));
        block.resize(kMiB / 16, 'x');
        const std::wstring image = folder_.Path(L"large.sys");
        std::ofstream file(image.c_str(), std::ios::binary);
        for (std::size_t size = 0; size < kSize; size += block.size()) file << block;
        file.close();

        const auto wmi = FakeWmi(module_, L"Win32_SystemDriver",
                                 {{{L"Name", L"large"}, {L"PathName", L"\\??\\" + image}}});
        const auto devices =
            FakeDevices(module_, std::vector(20, FakeDevice{{"Service", L"large"}}));
        const ProviderPtr provider = module_.Create(framework_, "Vestra.Dxa.Driver");

        const double peakBefore = PeakMemoryMiB();
        Timings module, bare;
        for (int round = 0; round < kRounds; ++round) {
            const auto hashes = TimeCollection(module, *provider).at(19).at("FileProperties").at(0);
            Require(hashes.at("PE256").is_string() && hashes.at("SHA256").is_string(), "No hashes");
            bare.Time([&] { Require(HashFile(image) + HashFile(image) == 2 * kSize, "No bytes"); });
        }
        Compare("Driver, 20 devices, 128 MiB image / 2 SHA-256 passes", module, bare,
                kOverheadLimit);
        const double peak = PeakMemoryMiB();
        Print("Driver, peak memory after - before", "MiB", peak, peakBefore, peak - peakBefore, 16);
    }

    void Applications() {
        const ProviderPtr provider = module_.Create(framework_, "Vestra.Dxa.App");
        std::list<TempKey> entries;
        const auto resize = [&](std::size_t count) {
            while (entries.size() > count) entries.pop_back();
            while (entries.size() < count) {
                const std::wstring number = std::to_wstring(10000 + entries.size());
                entries.emplace_back(
                    kUninstall64 + L"Bench" + number,
                    std::map<std::wstring, std::wstring>{
                        {L"DisplayName", L"Contoso® Büro Suite (x64) " + number},
                        {L"Publisher", L"Contoso Corporation"},
                        {L"DisplayVersion", L"16.0." + number},
                        {L"UninstallString",
                         L"MsiExec.exe /X{90160000-008C-0000-1000-0000000" + number + L"}"}});
            }
        };

        Timings few, many, bare;
        for (int round = 0; round < kRounds; ++round) {
            resize(200);
            Require(TimeCollection(few, *provider).size() >= 200, "Applications are missing");
            resize(2000);
            Require(TimeCollection(many, *provider).size() >= 2000, "Applications are missing");
            bare.Time([] { Require(ReadUninstallEntries() >= 2000, "Entries are missing"); });
        }
        Compare("App, 2,000 entries / bare registry calls", many, bare, kOverheadLimit);
        Compare("App, 2,000 entries / 200 entries", many, few, 12);
    }

    void Services() {
        constexpr std::size_t kCount = 300;
        std::list<TempService> services;
        while (services.size() < kCount) {
            const std::wstring name = L"Bench" + std::to_wstring(services.size());
            services.emplace_back(name, L"Contoso® " + name,
                                  folder_.Copy(BesideProgram(L"versioned.dll"), name + L".exe"),
                                  L"Keeps Contoso® software up to date – in the background.");
        }
        const ProviderPtr provider = module_.Create(framework_, "Vestra.Dxa.Service");

        Timings module, bare;
        for (int round = 0; round < kRounds; ++round) {
            Require(TimeCollection(module, *provider).size() >= kCount, "Services are missing");
            bare.Time([] { Require(ReadServices() >= kCount, "Versions are missing"); });
        }
        Compare("Service, 300 services / bare calls", module, bare, kOverheadLimit);
    }

private:
    static nlohmann::json TimeCollection(Timings& timings, IProvider& provider) {
        std::string answer;
        timings.Time([&] { answer = provider.ExecuteCommand("", kCollectCommand); });
        return nlohmann::json::parse(answer).at("result").at("_data");
    }

    void Compare(const char* work, Timings& module, Timings& against, double limit) {
        Print(work, "ms", module.Median(), against.Median(), module.Median() / against.Median(),
              limit);
    }

    void Print(const char* work, const char* unit, double module, double against, double figure,
               double limit) {
        allMet_ &= figure <= limit;
        std::printf("%-52s %6.1f %-3s %6.1f %-3s %8.2f %8.2f%s\n", work, module, unit, against,
                    unit, figure, limit, figure <= limit ? "" : "  MISSED");
        std::fflush(stdout);
    }

    const LoadedModule module_;
    RecordingFramework framework_;
    const TempFolder folder_;
    bool allMet_ = true;
};

}  // namespace
}  // namespace Hox::Bench

int main() {
    try {
        Hox::Bench::Benchmark benchmark;
        benchmark.Drivers();
        benchmark.Applications();
        benchmark.Services();
        return benchmark.AllMet() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
