#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Hox {

// The version resource of a file. Paths and texts are UTF-8.
class VersionResource {
public:
    struct Translation {
        WORD language;
        WORD codePage;
    };

    static std::optional<VersionResource> Load(const std::string& path);

    // All zero when the resource leaves it out; none when the resource can't be read.
    std::optional<VS_FIXEDFILEINFO> FixedInfo() const;
    std::vector<Translation> Translations() const;
    std::optional<std::string> Text(Translation translation, const char* key) const;

private:
    explicit VersionResource(DWORD size) : block_(size) {}

    std::optional<std::span<const char>> Query(const char* subBlock) const;

    // Windows converts a queried text inside the block.
    mutable std::vector<char> block_;
};

}  // namespace Hox
