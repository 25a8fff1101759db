#include "providers/platform/image_ranges.h"

namespace Hox {
namespace {

constexpr std::uint16_t kDosSignature = 0x5A4D;  // "MZ"
constexpr std::size_t kPeOffsetField = 0x3C;

constexpr std::uint32_t kPeSignature = 0x4550;  // "PE\0\0"
constexpr std::uint16_t kPe32 = 0x10B;
constexpr std::uint16_t kPe32Plus = 0x20B;

// Offsets from the PE signature.
constexpr std::size_t kMagicField = 24;
constexpr std::size_t kChecksumField = 88;
constexpr std::size_t kPe32Directories = 120;
constexpr std::size_t kPe32PlusDirectories = 136;

constexpr std::size_t kCertificateDirectory = 4;
constexpr std::size_t kDirectorySize = 8;
constexpr std::size_t kDwordSize = 4;

}  // namespace

std::optional<std::uint32_t> FindPeHeader(Bytes dosHeader) {
    if (ReadLittleEndian<std::uint16_t>(dosHeader, 0) != kDosSignature) return std::nullopt;
    return ReadLittleEndian<std::uint32_t>(dosHeader, kPeOffsetField);
}

std::optional<std::vector<FileRange>> ImageHashRanges(Bytes peHeader, std::uint32_t peOffset,
                                                      std::uint64_t fileSize) {
    const auto dword = [&](std::size_t offset) -> std::uint64_t {
        return ReadLittleEndian<std::uint32_t>(peHeader, offset).value_or(0);
    };
    const auto magic = ReadLittleEndian<std::uint16_t>(peHeader, kMagicField);
    if (dword(0) != kPeSignature || (magic != kPe32 && magic != kPe32Plus)) return std::nullopt;

    const std::size_t directories = magic == kPe32 ? kPe32Directories : kPe32PlusDirectories;
    const std::size_t entry = directories + kCertificateDirectory * kDirectorySize;
    const std::uint64_t checksumAt = peOffset + kChecksumField;
    const std::uint64_t entryAt = peOffset + entry;
    const std::uint64_t afterEntry = entryAt + kDirectorySize;
    if (peHeader.size() < entry + kDirectorySize || afterEntry > fileSize) return std::nullopt;

    std::vector<FileRange> ranges = {
        {0, checksumAt}, {checksumAt + kDwordSize, entryAt}, {afterEntry, fileSize}};

    const std::uint64_t directoryCount = dword(directories - kDwordSize);
    const std::uint64_t tableAt = dword(entry);
    const std::uint64_t tableSize = dword(entry + kDwordSize);
    if (directoryCount > kCertificateDirectory && tableAt != 0 && tableSize != 0) {
        if (tableAt < afterEntry || tableAt + tableSize > fileSize) return std::nullopt;
        ranges.back().end = tableAt;
        ranges.push_back({tableAt + tableSize, fileSize});
    }
    return ranges;
}

}  // namespace Hox
