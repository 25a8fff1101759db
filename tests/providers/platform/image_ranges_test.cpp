#include "providers/platform/image_ranges.h"

#include <cstring>

#include <gmock/gmock.h>

namespace Hox::Test {
namespace {

using Ranges = std::vector<FileRange>;

// A file of 1000 bytes whose PE header is at 100.
std::vector<std::uint8_t> Image(std::uint32_t magic, std::uint32_t directories,
                                std::uint32_t tableAt, std::uint32_t tableSize) {
    const std::size_t entry = magic == 0x10B ? 252 : 268;
    const std::pair<std::size_t, std::uint32_t> fields[] = {
        {0, 'M' | 'Z' << 8},       {0x3C, 100},      {100, 'P' | 'E' << 8}, {124, magic},
        {entry - 36, directories}, {entry, tableAt}, {entry + 4, tableSize}};
    std::vector<std::uint8_t> file(1000);
    for (const auto& [offset, value] : fields) std::memcpy(&file[offset], &value, sizeof value);
    return file;
}

std::optional<Ranges> RangesOf(Bytes file) {
    const auto peOffset = FindPeHeader(file.first(std::min(file.size(), kDosHeaderSize)));
    if (!peOffset) return std::nullopt;
    const Bytes rest = file.subspan(std::min<std::size_t>(*peOffset, file.size()));
    return ImageHashRanges(rest.first(std::min(rest.size(), kPeHeaderSize)), *peOffset,
                           file.size());
}

TEST(ImageRanges, LeaveOutTheChecksumTheCertificateEntryAndTheCertificates) {
    const Ranges plain = {{0, 188}, {192, 268}, {276, 1000}};
    EXPECT_EQ(RangesOf(Image(0x20B, 16, 800, 100)),
              Ranges({{0, 188}, {192, 268}, {276, 800}, {900, 1000}}));
    EXPECT_EQ(RangesOf(Image(0x10B, 5, 260, 740)),
              Ranges({{0, 188}, {192, 252}, {260, 260}, {1000, 1000}}));
    EXPECT_EQ(RangesOf(Image(0x20B, 4, 800, 100)), plain);
    EXPECT_EQ(RangesOf(Image(0x20B, 16, 0, 100)), plain);
    EXPECT_EQ(RangesOf(Image(0x20B, 16, 5000, 0)), plain);
}

TEST(ImageRanges, AreRefusedForWhatIsNoImageOrReachesOutsideTheFile) {
    EXPECT_FALSE(RangesOf(Image(0x107, 16, 0, 0)));
    EXPECT_FALSE(RangesOf(Image(0x20B, 16, 275, 8)));
    EXPECT_FALSE(RangesOf(Image(0x20B, 16, 800, 201)));
    EXPECT_FALSE(RangesOf(Image(0x20B, 16, 800, 0xFFFFFFF0)));
    for (const std::size_t signature : {0, 100}) {
        auto file = Image(0x20B, 16, 0, 0);
        ++file[signature];
        EXPECT_FALSE(RangesOf(file));
    }
}

TEST(ImageRanges, StayInsideATruncatedOrCorruptFile) {
    const auto check = [](const std::vector<std::uint8_t>& file) {
        std::uint64_t reached = 0;
        for (const auto& [begin, end] : RangesOf(file).value_or(Ranges())) {
            EXPECT_TRUE(reached <= begin && begin <= end && end <= file.size());
            reached = end;
        }
    };
    for (const auto& image : {Image(0x20B, 16, 800, 100), Image(0x10B, 16, 0, 0)}) {
        for (std::size_t at = 0; at < image.size(); ++at) {
            check({image.begin(), image.begin() + at});
            for (const std::uint8_t byte : {0x00, 0x01, 0x03, 0x80, 0xFF}) {
                auto corrupt = image;
                corrupt[at] = byte;
                check(corrupt);
            }
        }
    }
}

}  // namespace
}  // namespace Hox::Test
