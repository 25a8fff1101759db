#include "providers/service/image_path.h"

#include <algorithm>

#include "providers/common/string_utils.h"

namespace Hox {
namespace {

constexpr auto npos = std::string::npos;
constexpr std::size_t kExtensionLength = 4;
constexpr std::string_view kNtSharePrefix = R"(\??\UNC\)";

constexpr std::string_view kLeadingRootMarkers[] = {"%systemroot%", "%windir%", R"(\systemroot)",
                                                    "systemroot"};

// Where the first of the texts that occurs at all is found.
std::size_t FindAny(const std::string& path, std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
        if (const std::size_t at = path.find(text); at != npos) return at;
    }
    return npos;
}

std::string CutAfterExtension(const std::string& path) {
    const std::string lower = ToLower(path);
    for (auto dot = lower.find('.'); dot != npos; dot = lower.find('.', dot + 1)) {
        const std::string extension = lower.substr(dot, kExtensionLength);
        if (extension != ".sys" && extension != ".exe") continue;
        const std::size_t end = dot + kExtensionLength;
        if (end == path.size() || IsWhitespace(path[end]) || path[end] == '"') {
            return path.substr(0, end);
        }
    }
    const std::size_t dot = FindAny(path, {".sys", ".exe", ".SYS", ".EXE"});
    return dot == npos ? std::string() : path.substr(0, dot + kExtensionLength);
}

// Where the path proper begins, after any quote and NT prefix.
std::size_t FindStart(std::string_view path) {
    std::size_t start = 0;
    while (start < path.size()) {
        if (path[start] == '"' || IsWhitespace(path[start])) {
            ++start;
        } else if (path.substr(start).starts_with(kNtPathPrefix)) {
            start += kNtPathPrefix.size();
        } else {
            break;
        }
    }
    return start;
}

// Whether a lower-case path starts with a drive, a share or a variable.
bool SaysWhereItIs(std::string_view path) {
    const bool drive = path.size() > 1 && IsLetter(path[0]) && path[1] == ':';
    return drive || path.starts_with(R"(\\)") || path.starts_with(R"(unc\)") ||
           path.starts_with('%');
}

std::string FillInWindowsFolder(const std::string& path, const std::string& systemRoot) {
    // Filling in nothing would name another file, at the root of the current drive.
    if (systemRoot.empty()) return path;

    const auto reroot = [&](std::size_t insideMarker) {
        const std::size_t rest = path.find('\\', insideMarker);
        return rest == npos ? path : systemRoot + path.substr(rest);
    };

    const std::size_t start = FindStart(path);
    const std::string lower = ToLower(path.substr(start));
    if (std::ranges::any_of(kLeadingRootMarkers,
                            [&](std::string_view marker) { return lower.starts_with(marker); })) {
        return reroot(start + 1);
    }
    if (SaysWhereItIs(lower)) return path;

    if (const std::size_t marker = FindAny(path, {"SystemRoot", "systemroot"}); marker != npos) {
        return reroot(marker);
    }
    if (FindAny(path, {"System32", "system32"}) != npos && lower.find(R"(c:\windows)") == npos) {
        return systemRoot + '\\' + path.substr(start);
    }
    return path;
}

}  // namespace

std::string NormalizeImagePath(const std::string& imagePath, const std::string& systemRoot) {
    std::string path = FillInWindowsFolder(CutAfterExtension(imagePath), systemRoot);
    ReplaceAll(path, "\"", "");
    // Further in, "??" is a folder name that the code page couldn't spell.
    if (path.starts_with(kNtSharePrefix)) return path.replace(0, kNtSharePrefix.size(), R"(\\)");
    if (path.starts_with(kNtPathPrefix)) return path.substr(kNtPathPrefix.size());
    return path;
}

bool IsFullPath(std::string_view path) {
    return path.starts_with(R"(\\)") ||
           (!path.empty() && IsLetter(path[0]) && path.substr(1).starts_with(R"(:\)"));
}

}  // namespace Hox
