#include "providers/common/string_utils.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Hox {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view kWhitespace = " \t\n\v\f\r";

// What NormalizeDisplayName drops. The first match counts, so the bare parentheses come last.
constexpr std::string_view kDisplayNameNoise[] = {
    "(c)",    "(C)",    "(r)",    "(R)",      "(tm)",     "(TM)", "\u2122",
    "\u2013", "\u00AE", "\u00A9", "\xC2\x92", "\xC2\x99", "(",    ")"};

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kFirstPairedCodePoint = 0x10000;

bool IsSurrogate(char32_t unit) {
    return unit >= kHighSurrogate && unit <= 0xDFFF;
}

char LowerCase(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                                : character;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    int trailing = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
    text += static_cast<char>(kLeadBits[trailing] | codePoint >> 6 * trailing);
    while (trailing-- > 0) text += static_cast<char>(0x80 | (codePoint >> 6 * trailing & 0x3F));
}

// Removes the text's first character and returns it.
char32_t TakeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string_view bytes = text.substr(0, length);
    text.remove_prefix(bytes.size());

    char32_t codePoint = length == 1 ? lead : lead & 0x7F >> length;
    for (const char byte : bytes.substr(1)) codePoint = codePoint << 6 | (byte & 0x3F);

    // Truncated, overlong and misplaced bytes all fail to encode back to themselves.
    std::string canonical;
    AppendUtf8(canonical, codePoint);
    if (canonical != bytes || IsSurrogate(codePoint) || codePoint > 0x10FFFF) {
        throw std::range_error("bad conversion");
    }
    return codePoint;
}

}  // namespace

bool IsWhitespace(char character) {
    return kWhitespace.find(character) != npos;
}

bool IsLetter(char character) {
    return LowerCase(character) >= 'a' && LowerCase(character) <= 'z';
}

void ReplaceAll(std::string& text, std::string_view search, std::string_view replacement) {
    if (search.empty()) return;
    for (auto at = text.find(search); at != npos; at = text.find(search, at + replacement.size())) {
        text.replace(at, search.size(), replacement);
    }
}

bool ContainsWordIgnoreCase(std::string_view text, std::string_view word) {
    if (word.empty()) return false;
    const std::string lowerText = ToLower(text);
    const std::string lowerWord = ToLower(word);
    for (auto at = lowerText.find(lowerWord); at != npos;) {
        const std::size_t end = at + word.size();
        if ((at == 0 || IsWhitespace(text[at - 1])) &&
            (end == text.size() || IsWhitespace(text[end]))) {
            return true;
        }
        at = lowerText.find(lowerWord, end);
    }
    return false;
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    return ToLower(text).ends_with(ToLower(suffix));
}

std::string ExtractBetween(std::string_view text, std::string_view start, std::string_view end,
                           bool lastEnd, bool wholeStart) {
    const std::size_t startAt = text.find(start);
    if (start.empty() || end.empty() || startAt == npos) return {};
    const std::string_view rest = text.substr(startAt + (wholeStart ? start.size() : 1));
    const std::size_t length = lastEnd ? rest.find_last_of(end) : rest.find(end);
    return length == npos ? std::string() : std::string(rest.substr(0, length));
}

bool StartsWithStrayLeadByte(std::string_view text) {
    if (!text.starts_with(kStrayLeadByte)) return false;
    text.remove_prefix(kStrayLeadByte.size());
    return text.empty() || !IsLetter(text[0]);
}

std::string& NormalizeDisplayName(std::string& text) {
    TrimLeft(text);
    std::string clean;
    bool pendingBlank = false;
    for (std::string_view rest = text; !rest.empty();) {
        const auto* noise = std::ranges::find_if(kDisplayNameNoise, [&](std::string_view mark) {
            return mark[0] == rest[0] && rest.starts_with(mark);
        });
        if (noise != std::end(kDisplayNameNoise)) {
            rest.remove_prefix(noise->size());
            continue;
        }
        if (StartsWithStrayLeadByte(rest)) {
            rest.remove_prefix(kStrayLeadByte.size());
            continue;
        }
        if (IsWhitespace(rest[0])) {
            pendingBlank = true;
        } else {
            if (std::exchange(pendingBlank, false)) clean += ' ';
            clean += rest[0];
        }
        rest.remove_prefix(1);
    }
    return text = std::move(clean);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerCase);
    return lower;
}

void Split(std::string_view text, char delimiter, std::vector<std::string>& pieces) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(delimiter, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string_view TakeEntry(std::string_view& list) {
    const std::string_view entry = list.substr(0, list.find('\0'));
    list.remove_prefix(std::min(entry.size() + 1, list.size()));
    return entry;
}

void TrimLeft(std::string& text) {
    text.erase(0, text.find_first_not_of(kWhitespace));
}

void TrimRight(std::string& text) {
    text.erase(text.find_last_not_of(kWhitespace) + 1);
}

void TrimString(std::string& text) {
    TrimLeft(text);
    TrimRight(text);
}

std::string& StripNonAscii(std::string& text) {
    std::erase_if(text, [](unsigned char byte) { return byte >= 0x80; });
    TrimString(text);
    return text;
}

std::string DottedVersion(unsigned major, unsigned minor, unsigned build, unsigned revision) {
    return std::to_string(major) + '.' + std::to_string(minor) + '.' + std::to_string(build) + '.' +
           std::to_string(revision);
}

std::string WideToUtf8(std::wstring_view text) {
    std::string utf8;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i];
        const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
        if ((codePoint & ~0x3FF) == kHighSurrogate && (next & ~0x3FF) == kLowSurrogate) {
            codePoint = kFirstPairedCodePoint + ((codePoint & 0x3FF) << 10 | (next & 0x3FF));
            ++i;
        }
        AppendUtf8(utf8, IsSurrogate(codePoint) ? U'\uFFFD' : codePoint);
    }
    return utf8;
}

std::wstring Utf8ToWide(std::string_view text) {
    std::wstring wide;
    while (!text.empty()) {
        const char32_t codePoint = TakeUtf8(text);
        if (codePoint < kFirstPairedCodePoint) {
            wide += static_cast<wchar_t>(codePoint);
        } else {
            wide +=
                static_cast<wchar_t>(kHighSurrogate | (codePoint - kFirstPairedCodePoint) >> 10);
            wide += static_cast<wchar_t>(kLowSurrogate | (codePoint & 0x3FF));
        }
    }
    return wide;
}

}  // namespace Hox
