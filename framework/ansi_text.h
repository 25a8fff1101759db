// Conversions for the narrow Windows functions, which speak the system's ANSI code page.
#pragma once

#include <string>
#include <string_view>

namespace Hox {

// The most bytes that one UTF-16 unit takes in UTF-8, and so in any ANSI code page.
inline constexpr std::size_t kMaxBytesPerUnit = 3;

std::wstring AnsiToWide(std::string_view text);
std::string AnsiToUtf8(std::string_view text);

// Characters that the code page lacks are lost.
std::string Utf8ToAnsi(std::string_view text);

}  // namespace Hox
