#include "tests/support/temp_folder.h"

#include <windows.h>

#include <fstream>
#include <sstream>

namespace Hox::Test {
namespace {

void RemoveTree(const std::wstring& path) {
    if (DeleteFileW(path.c_str())) return;
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = entry.cFileName;
        if (name != L"." && name != L"..") RemoveTree(path + L'\\' + name);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    RemoveDirectoryW(path.c_str());
}

}  // namespace

TempFolder::TempFolder() {
    for (int number = 0; number < 1000; ++number) {
        root_ = L"C:\\hox-test-" + std::to_wstring(number);
        if (CreateDirectoryW(root_.c_str(), nullptr)) return;
    }
    throw std::runtime_error("Can't create a folder on C:");
}

TempFolder::~TempFolder() {
    RemoveTree(root_);
}

std::wstring TempFolder::Path(const std::wstring& name) const {
    return name.empty() ? root_ : root_ + L'\\' + name;
}

std::wstring TempFolder::Write(const std::wstring& name, std::string_view contents) const {
    for (auto end = name.find(L'\\'); end != name.npos; end = name.find(L'\\', end + 1)) {
        CreateDirectoryW(Path(name.substr(0, end)).c_str(), nullptr);
    }
    std::ofstream file(Path(name).c_str(), std::ios::binary);
    if (!(file << contents).flush()) throw std::runtime_error("Can't write " + Utf8(name));
    return Path(name);
}

std::wstring TempFolder::Copy(const std::wstring& source, const std::wstring& name) const {
    return Write(name, ReadWholeFile(source));
}

std::string ReadWholeFile(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    std::ostringstream contents;
    if (!(contents << file.rdbuf())) throw std::runtime_error("Can't read " + Utf8(path));
    return contents.str();
}

std::string Utf8(std::wstring_view text) {
    std::string utf8(text.size() * 3, '\0');
    utf8.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                    utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr));
    return utf8;
}

}  // namespace Hox::Test
