// A small host: loads the provider module that lies beside it and prints what the providers answer.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/exceptions.h"
#include "provider_module.h"

namespace {

using nlohmann::ordered_json;

constexpr char kUsage[] = R"(Usage:
  hox-host                        run collect_data on every provider
  hox-host CLASS                  run collect_data on one provider
  hox-host CLASS COMMAND_JSON...  run the commands in order on one provider instance
  hox-host --help                 print this text

Example:
  hox-host Vestra.Dxa.OS '{"command":"collect_data"}' '{"command":"status"}'
)";

// This host keeps no tree of nodes and samples nothing, so it has no use for notices.
class Framework final : public Hox::IFramework {
public:
    explicit Framework(std::string instanceName) : instanceName_(std::move(instanceName)) {}

    void SendEvent(const std::string&, std::int32_t) override {}
    void CreateChildNode(const std::string& providerClass, const std::string&,
                         const std::string&) override {
        throw Hox::ProviderNotFoundException(providerClass, Hox::kFrameworkErrorCode);
    }
    std::string GetInstanceName() override { return instanceName_; }

private:
    std::string instanceName_;
};

// Runs the action. A failure is printed, and makes the result false.
template <typename Action>
bool Attempt(const std::string& subject, Action action) {
    try {
        action();
        return true;
    } catch (const Hox::HoxException& error) {
        std::cerr << subject << ": " << error.what() << " (code " << error.GetCode() << ")\n";
    } catch (const nlohmann::json::exception& error) {
        std::cerr << subject << ": " << error.what() << " (code " << error.id << ")\n";
    } catch (const std::exception& error) {
        std::cerr << subject << ": " << error.what() << '\n';
    } catch (...) {
        std::cerr << subject << ": unknown failure\n";
    }
    return false;
}

std::vector<std::string> ProviderClasses(const ProviderModule& module) {
    const auto manifest = ordered_json::parse(module.Manifest());
    std::vector<std::string> classes;
    for (const auto& entry : manifest.at("body").items()) classes.push_back(entry.key());
    return classes;
}

bool Collect(const ProviderModule& module, const std::vector<std::string>& classes) {
    auto answers = ordered_json::object();
    bool succeeded = true;
    for (const std::string& providerClass : classes) {
        succeeded &= Attempt(providerClass, [&] {
            Framework framework(providerClass);
            const ProviderPtr provider = module.CreateProvider(framework, providerClass, "{}");
            answers[providerClass] =
                ordered_json::parse(provider->ExecuteCommand("", R"({"command":"collect_data"})"));
        });
    }
    std::cout << answers.dump(2) << '\n';
    return succeeded;
}

bool RunCommands(const ProviderModule& module, const std::string& providerClass,
                 std::span<const std::string> commands) {
    Framework framework(providerClass);
    ProviderPtr provider;
    const auto create = [&] { provider = module.CreateProvider(framework, providerClass, "{}"); };
    if (!Attempt(providerClass, create)) return false;

    bool succeeded = true;
    for (const std::string& command : commands) {
        succeeded &= Attempt(providerClass, [&] {
            std::cout << provider->ExecuteCommand("", command) << std::endl;
        });
    }
    return succeeded;
}

// A full path, so that no search order can put another file in the module's place.
std::wstring ModulePath() {
    std::wstring path(UNICODE_STRING_MAX_CHARS, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path.substr(0, path.rfind(L'\\') + 1) + L"InventoryProviders.dll";
}

bool Run(const std::vector<std::string>& arguments) {
    if (!arguments.empty() && arguments[0] == "--help") {
        std::cout << kUsage;
        return true;
    }
    std::optional<ProviderModule> module;
    if (!Attempt("hox-host", [&] { module.emplace(ModulePath()); })) return false;

    if (arguments.size() > 1) {
        return RunCommands(*module, arguments[0], std::span(arguments).subspan(1));
    }
    std::vector<std::string> classes = arguments;
    if (classes.empty() && !Attempt("hox-host", [&] { classes = ProviderClasses(*module); })) {
        return false;
    }
    return Collect(*module, classes);
}

std::string ToUtf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    return utf8.c_str();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(ToUtf8(argv[i]));

    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    const UINT consoleCodePage = GetConsoleOutputCP();
    SetConsoleOutputCP(CP_UTF8);

    const bool succeeded = Run(arguments);
    const bool written = std::cout.flush().good();

    SetConsoleOutputCP(consoleCodePage);
    return succeeded && written ? 0 : 1;
}
