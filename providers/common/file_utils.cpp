#include "providers/common/file_utils.h"

#include <windows.h>

#include <system_error>

#include "framework/unique_handle.h"
#include "providers/common/string_utils.h"

namespace Hox {
namespace {

// The entries of one folder, without "." and "..". Raises std::system_error.
class FolderListing {
public:
    explicit FolderListing(std::wstring path) : path_(std::move(path)) {
        if (!path_.ends_with(L'\\') && !path_.ends_with(L'/')) path_ += L'\\';
    }

    bool Next() {
        while (Fetch()) {
            if (Name() != L"." && Name() != L"..") return true;
        }
        const DWORD error = GetLastError();
        // An empty drive has not even a "." to find.
        if (error == ERROR_NO_MORE_FILES || error == ERROR_FILE_NOT_FOUND) return false;
        throw std::system_error(static_cast<int>(error), std::system_category());
    }

    std::wstring_view Name() const { return entry_.cFileName; }
    std::wstring Path() const { return path_ + entry_.cFileName; }

    bool IsRealFolder() const {
        return (entry_.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
               !(entry_.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
    }

private:
    bool Fetch() {
        if (search_) return FindNextFileW(search_.get(), &entry_);
        const HANDLE search = FindFirstFileW((path_ + L'*').c_str(), &entry_);
        if (search != INVALID_HANDLE_VALUE) search_.reset(search);
        return search_ != nullptr;
    }

    std::wstring path_;
    UniqueHandle<HANDLE, FindClose> search_;
    WIN32_FIND_DATAW entry_{};
};

// Depth first, on a stack of its own: the host's thread may have little to spare.
void Search(std::vector<std::string>& names, const std::wstring& root,
            const std::wstring& extension, bool recursive) {
    std::vector<FolderListing> open;
    open.emplace_back(root);
    while (!open.empty()) {
        FolderListing& folder = open.back();
        if (!folder.Next()) {
            open.pop_back();
            continue;
        }
        const std::wstring_view name = folder.Name();
        if (name.substr(std::min(name.rfind(L'.'), name.size())) == extension) {
            names.push_back(WideToUtf8(name));
        }
        if (recursive && folder.IsRealFolder()) open.emplace_back(folder.Path());
    }
}

}  // namespace

void FindFilesByExtension(std::vector<std::string>& names, const std::string& directory,
                          const std::string& extension) noexcept {
    if (directory.empty()) return;
    try {
        const std::wstring root = Utf8ToWide(directory);
        const DWORD attributes = GetFileAttributesW(root.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            return;
        }
        const std::wstring wideExtension = Utf8ToWide(extension);
        Search(names, root, wideExtension, false);
        if (names.empty()) Search(names, root, wideExtension, true);
    } catch (...) {
        // An application is worth reporting even when its files can't all be listed.
    }
}

}  // namespace Hox
