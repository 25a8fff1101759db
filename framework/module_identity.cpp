#include "framework/module_identity.h"

#include <nlohmann/json.hpp>

#include "framework/ansi_text.h"
#include "framework/exceptions.h"
#include "framework/module_exports.h"
#include "framework/version_resource.h"

namespace Hox {
namespace {

constexpr std::int64_t kBuildType = 1024;
constexpr std::int64_t kSdkVersion = 2LL << 48 | 2LL << 32 | 10204LL << 16 | 7;
constexpr char kSdkVersionText[] = "2.2.10204.7";

std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump();
}

// Written by hand, because hosts may rely on this layout byte for byte.
std::string BuildModuleProperties() {
    const std::string path = GetModulePath();
    const auto version = [&](const char* key) { return Quoted(GetVersionString(path, key)); };
    const std::pair<std::string, std::string> members[] = {
        {"filename", Quoted(path.substr(path.find_last_of("\\/") + 1))},
        {"is_debug_build", "false"},
        {"is_debug_runtime", "false"},
        {"is_static_runtime", "true"},
        {"product_copyright", version("LegalCopyright")},
        {"product_description", version("FileDescription")},
        {"product_name", version("ProductName")},
        {"product_vendor", version("CompanyName")},
        {"product_version", version("ProductVersion")},
        {"sdk_version", Quoted(kSdkVersionText)},
    };

    std::string text =
        "{\n"
        "\t\"schema_type\": \"module_properties\",\n"
        "\t\"schema_revision\": 1,\n"
        "\t\"body\": {";
    const char* separator = "\n";
    for (const auto& [name, value] : members) {
        text += std::exchange(separator, ",\n") + ("\t\t" + Quoted(name)) + ": " + value;
    }
    return text + "\n\t}\n}\n";
}

}  // namespace

ModuleHandle ReferenceThisModule() {
    HMODULE module = nullptr;
    const bool found = GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                                          reinterpret_cast<LPCSTR>(&ReferenceThisModule), &module);
    return ModuleHandle{found ? module : nullptr};
}

std::string GetModulePath() {
    DWORD error = ERROR_INVALID_HANDLE;
    if (const ModuleHandle module = ReferenceThisModule()) {
        char path[MAX_PATH] = {};
        // A cut path shows only in the last error, which success doesn't reset.
        SetLastError(ERROR_SUCCESS);
        if (GetModuleFileNameA(module.get(), path, sizeof path) != 0) {
            error = GetLastError();
            if (error == ERROR_SUCCESS) return AnsiToUtf8({path, strnlen(path, sizeof path)});
        }
    }
    throw HoxException("Error Reading Module Path [" + std::to_string(error) + "]",
                       kGeneralErrorCode);
}

std::string GetVersionString(const std::string& path, const std::string& key) {
    const auto resource = VersionResource::Load(path);
    if (!resource) return {};
    for (const auto translation : resource->Translations()) {
        if (auto text = resource->Text(translation, key.c_str())) return *text;
    }
    return {};
}

}  // namespace Hox

std::int64_t GetDllBuildType() {
    return Hox::kBuildType;
}

const char* GetDllProperties() {
    static const std::string properties = Hox::BuildModuleProperties();
    return properties.c_str();
}

std::int64_t GetDllVersion() {
    return Hox::kSdkVersion;
}
