#include "framework/version_resource.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/ansi_text.h"

namespace Hox {

std::optional<VersionResource> VersionResource::Load(const std::string& path) {
    const std::string ansiPath = Utf8ToAnsi(path);
    DWORD unused = 0;
    const DWORD size = GetFileVersionInfoSizeA(ansiPath.c_str(), &unused);
    if (size == 0) return std::nullopt;
    VersionResource resource(size);
    if (!GetFileVersionInfoA(ansiPath.c_str(), 0, size, resource.block_.data())) {
        return std::nullopt;
    }
    return resource;
}

std::optional<VS_FIXEDFILEINFO> VersionResource::FixedInfo() const {
    const auto bytes = Query("\\");
    if (!bytes) return std::nullopt;
    VS_FIXEDFILEINFO info{};
    if (bytes->size() >= sizeof info) std::memcpy(&info, bytes->data(), sizeof info);
    return info;
}

std::vector<VersionResource::Translation> VersionResource::Translations() const {
    const auto bytes = Query("\\VarFileInfo\\Translation");
    if (!bytes || bytes->size() < sizeof(Translation)) return {};
    std::vector<Translation> translations(bytes->size() / sizeof(Translation));
    std::memcpy(translations.data(), bytes->data(), translations.size() * sizeof(Translation));
    return translations;
}

std::optional<std::string> VersionResource::Text(Translation translation, const char* key) const {
    char subBlock[MAX_PATH];
    std::snprintf(subBlock, sizeof subBlock, "\\StringFileInfo\\%04x%04x\\%s", translation.language,
                  translation.codePage, key);
    const auto bytes = Query(subBlock);
    if (!bytes) return std::nullopt;
    return AnsiToUtf8({bytes->begin(), std::ranges::find(*bytes, '\0')});
}

std::optional<std::span<const char>> VersionResource::Query(const char* subBlock) const {
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(block_.data(), subBlock, &value, &length)) return std::nullopt;

    // The length is the file's own claim, so it is held to the block.
    const auto offset =
        reinterpret_cast<std::uintptr_t>(value) - reinterpret_cast<std::uintptr_t>(block_.data());
    const auto rest = std::span<const char>(block_).subspan(std::min(offset, block_.size()));
    return rest.first(std::min<std::size_t>(length, rest.size()));
}

}  // namespace Hox
