#include "providers/platform/disk_file.h"

#include <stdexcept>

#include "providers/common/string_utils.h"

namespace Hox {
namespace {

std::wstring ToWin32Path(const std::string& path) {
    std::wstring wide = Utf8ToWide(path);
    if (path.starts_with(kNtPathPrefix)) wide[1] = L'\\';  // Win32 spells it "\\?\".
    return wide;
}

}  // namespace

bool FileExists(const std::string& path) {
    try {
        return GetFileAttributesW(ToWin32Path(path).c_str()) != INVALID_FILE_ATTRIBUTES;
    } catch (const std::range_error&) {
        return false;
    }
}

std::optional<DiskFile> DiskFile::Open(const std::string& path) {
    const HANDLE handle =
        CreateFileW(ToWin32Path(path).c_str(), SYNCHRONIZE | FILE_READ_ATTRIBUTES | FILE_READ_DATA,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    DiskFile file;
    file.handle_.reset(handle);

    // A pipe or a device has no contents to hash, and reading one could block for ever.
    LARGE_INTEGER size{};
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileSizeEx(handle, &size)) return std::nullopt;
    file.size_ = size.QuadPart;
    return file;
}

std::optional<std::string> DiskFile::Id() const {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle_.get(), &info)) return std::nullopt;
    const std::uint64_t number = std::uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow;
    if (number == 0 || number == UINT64_MAX) return std::nullopt;
    return std::to_string(info.dwVolumeSerialNumber) + '-' + std::to_string(number);
}

bool DiskFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const {
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD read = 0;
    return ReadFile(handle_.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &read,
                    &position) &&
           read == buffer.size();
}

}  // namespace Hox
