#include "providers/platform/hash_utils.h"

#include <algorithm>
#include <array>

#include "providers/platform/disk_file.h"
#include "providers/platform/image_ranges.h"

namespace Hox {
namespace {

constexpr std::uint64_t kBlockSize = 256 * 1024;

std::string ToHex(Bytes bytes) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return text;
}

std::string HashRanges(BCRYPT_ALG_HANDLE algorithm, const DiskFile& file,
                       const std::vector<FileRange>& ranges) {
    BCRYPT_HASH_HANDLE created = nullptr;
    if (!BCRYPT_SUCCESS(BCryptCreateHash(algorithm, &created, nullptr, 0, nullptr, 0, 0)))
        return {};
    const UniqueHandle<BCRYPT_HASH_HANDLE, BCryptDestroyHash> hash{created};

    std::vector<std::uint8_t> buffer(std::min(kBlockSize, file.Size()));
    for (const auto& [begin, end] : ranges) {
        for (std::uint64_t at = begin; at < end; at += kBlockSize) {
            const auto block = std::span(buffer).first(std::min(kBlockSize, end - at));
            if (!file.ReadAt(at, block) ||
                !BCRYPT_SUCCESS(BCryptHashData(hash.get(), block.data(),
                                               static_cast<ULONG>(block.size()), 0))) {
                return {};
            }
        }
    }

    std::array<std::uint8_t, 32> digest{};
    if (!BCRYPT_SUCCESS(BCryptFinishHash(hash.get(), digest.data(), digest.size(), 0))) return {};
    return ToHex(digest);
}

// As many of the bytes as the file has; none when they can't be read.
std::vector<std::uint8_t> ReadUpTo(const DiskFile& file, std::uint64_t offset, std::uint64_t size) {
    if (offset >= file.Size()) return {};
    std::vector<std::uint8_t> bytes(std::min(size, file.Size() - offset));
    if (!file.ReadAt(offset, bytes)) return {};
    return bytes;
}

std::string HashImage(BCRYPT_ALG_HANDLE algorithm, const DiskFile& file) {
    const auto peOffset = FindPeHeader(ReadUpTo(file, 0, kDosHeaderSize));
    if (!peOffset) return {};
    const auto ranges =
        ImageHashRanges(ReadUpTo(file, *peOffset, kPeHeaderSize), *peOffset, file.Size());
    return ranges ? HashRanges(algorithm, file, *ranges) : std::string();
}

}  // namespace

HashUtils::HashUtils() {
    BCRYPT_ALG_HANDLE opened = nullptr;
    if (BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&opened, BCRYPT_SHA256_ALGORITHM, nullptr, 0))) {
        algorithm_.reset(opened);
    }
}

void HashUtils::CloseAlgorithm(BCRYPT_ALG_HANDLE algorithm) {
    BCryptCloseAlgorithmProvider(algorithm, 0);
}

std::string& HashUtils::GetPE256(std::string& hash, const std::string& path) const {
    const auto file = algorithm_ ? DiskFile::Open(path) : std::nullopt;
    return hash = file ? HashImage(algorithm_.get(), *file) : "";
}

std::string& HashUtils::GetSHA256(std::string& hash, const std::string& path) const {
    const auto file = algorithm_ ? DiskFile::Open(path) : std::nullopt;
    return hash = file ? HashRanges(algorithm_.get(), *file, {{0, file->Size()}}) : "";
}

}  // namespace Hox
