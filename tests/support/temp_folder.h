#pragma once

#include <string>
#include <string_view>

namespace Hox::Test {

// A new folder on drive C:, removed with all that it holds. Names are relative to it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    std::wstring Path(const std::wstring& name = {}) const;

    // Both create the folders on the way, and return the file's path.
    std::wstring Write(const std::wstring& name, std::string_view contents = {}) const;
    std::wstring Copy(const std::wstring& source, const std::wstring& name) const;

private:
    std::wstring root_;
};

std::string ReadWholeFile(const std::wstring& path);

std::string Utf8(std::wstring_view text);

}  // namespace Hox::Test
