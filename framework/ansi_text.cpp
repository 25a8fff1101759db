#include "framework/ansi_text.h"

#include <windows.h>

#include <algorithm>

namespace Hox {
namespace {

std::wstring Decode(UINT codePage, std::string_view text) {
    // No code page yields more than one UTF-16 unit for a byte.
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()),
                                    wide.data(), static_cast<int>(wide.size())));
    return wide;
}

std::string Recode(UINT from, UINT to, std::string_view text) {
    if (std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; })) {
        return std::string(text);
    }
    const std::wstring wide = Decode(from, text);
    std::string recoded(wide.size() * kMaxBytesPerUnit, '\0');
    recoded.resize(WideCharToMultiByte(to, 0, wide.data(), static_cast<int>(wide.size()),
                                       recoded.data(), static_cast<int>(recoded.size()), nullptr,
                                       nullptr));
    return recoded;
}

}  // namespace

std::wstring AnsiToWide(std::string_view text) {
    return Decode(CP_ACP, text);
}

std::string AnsiToUtf8(std::string_view text) {
    return Recode(CP_ACP, CP_UTF8, text);
}

std::string Utf8ToAnsi(std::string_view text) {
    return Recode(CP_UTF8, CP_ACP, text);
}

}  // namespace Hox
