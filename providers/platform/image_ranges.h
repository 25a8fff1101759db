// Which bytes of a PE file its image hash covers: all but the checksum, the certificate table and
// that table's directory entry, so that signing a file doesn't change the hash.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "providers/platform/bytes.h"

namespace Hox {

struct FileRange {
    std::uint64_t begin;
    std::uint64_t end;

    bool operator==(const FileRange&) const = default;
};

// How many bytes the two functions need to be given, where the file has that many.
inline constexpr std::size_t kDosHeaderSize = 64;
inline constexpr std::size_t kPeHeaderSize = 176;

// Where the PE header starts, given the start of the file.
std::optional<std::uint32_t> FindPeHeader(Bytes dosHeader);

// None when the header is not that of a PE32 or PE32+ image, or a range would leave the file.
std::optional<std::vector<FileRange>> ImageHashRanges(Bytes peHeader, std::uint32_t peOffset,
                                                      std::uint64_t fileSize);

}  // namespace Hox
