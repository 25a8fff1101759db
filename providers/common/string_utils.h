// Texts are UTF-8 and wide texts UTF-16. Whitespace and letter case are those of ASCII, whatever
// locale the host has set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Hox {

// What a path may start with when it comes from the kernel's side.
inline constexpr std::string_view kNtPathPrefix = R"(\??\)";

bool IsWhitespace(char character);
bool IsLetter(char character);

void ReplaceAll(std::string& text, std::string_view search, std::string_view replacement);

// Only whitespace and the ends of the text bound a word; punctuation doesn't.
bool ContainsWordIgnoreCase(std::string_view text, std::string_view word);

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);

// What lies between the first start delimiter and the end delimiter that follows it; otherwise
// empty. With lastEnd it runs to the last occurrence of any of the end delimiter's characters.
// Without wholeStart the start delimiter counts as one character.
std::string ExtractBetween(std::string_view text, std::string_view start, std::string_view end,
                           bool lastEnd = false, bool wholeStart = false);

// What is left of a mark's first UTF-8 byte when a text was read as Windows-1252.
inline constexpr std::string_view kStrayLeadByte = "\u00C2";

// False when an ASCII letter follows, since it is then a letter of a real word.
bool StartsWithStrayLeadByte(std::string_view text);

// Removes parentheses, trade mark and copyright signs and en dashes, and collapses whitespace.
std::string& NormalizeDisplayName(std::string& text);

std::string ToLower(std::string_view text);

// Appends the pieces. A delimiter at the very end adds no empty piece.
void Split(std::string_view text, char delimiter, std::vector<std::string>& pieces);

// Removes the first zero-terminated entry from the list and returns it. Its terminator may be
// missing.
std::string_view TakeEntry(std::string_view& list);

void TrimLeft(std::string& text);
void TrimRight(std::string& text);
void TrimString(std::string& text);

// Also trims what is left.
std::string& StripNonAscii(std::string& text);

std::string DottedVersion(unsigned major, unsigned minor, unsigned build, unsigned revision);

// A lone surrogate becomes U+FFFD.
std::string WideToUtf8(std::wstring_view text);

// Raises std::range_error for a text that isn't valid UTF-8.
std::wstring Utf8ToWide(std::string_view text);

}  // namespace Hox
