#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "framework/unique_handle.h"

namespace Hox {

// Paths are UTF-8, and may start with the "\??\" that drivers' paths often have.

// False too for a path that can't be tested.
bool FileExists(const std::string& path);

// A file that is read and not mapped, so that an I/O error is a result and not a fault in the host.
class DiskFile {
public:
    // Keeps nobody from writing or deleting the file. Raises for a path that isn't UTF-8.
    static std::optional<DiskFile> Open(const std::string& path);

    std::uint64_t Size() const { return size_; }

    // The volume and the file's number on it; none where the file system gives no numbers. The
    // streams of one file share it.
    std::optional<std::string> Id() const;

    // Fills the whole buffer, or fails.
    bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const;

private:
    UniqueHandle<HANDLE, CloseHandle> handle_;
    std::uint64_t size_ = 0;
};

}  // namespace Hox
