#include "providers/platform/smbios_table.h"

#include <algorithm>
#include <new>

#include "providers/common/string_utils.h"

namespace Hox {
namespace {

constexpr std::size_t kHeaderSize = 4;
constexpr std::uint8_t kEndOfTable = 127;
constexpr std::uint8_t kEndOfStrings[] = {0, 0};

}  // namespace

int BIOSInfoLib::WalkStructures(Bytes table, SmbiosRecordList& records) const {
    while (table.size() >= kHeaderSize && table[0] != kEndOfTable) {
        // Some tables break off with a length that no structure can have; what follows is noise.
        const std::size_t length = table[1];
        if (length < kHeaderSize || length > table.size()) break;

        const Bytes rest = table.subspan(length);
        const auto end = std::ranges::search(rest, kEndOfStrings);
        if (end.empty()) break;

        const Bytes strings(rest.begin(), end.end());
        if (const int failure = BuildRecord(table.first(length), strings, records)) return failure;
        table = rest.subspan(strings.size());
    }
    return 0;
}

int BIOSInfoLib::BuildRecord(Bytes formatted, Bytes strings, SmbiosRecordList& records) const {
    try {
        records.push_back({{formatted.begin(), formatted.end()}, {strings.begin(), strings.end()}});
        return 0;
    } catch (const std::bad_alloc&) {
        return 1;
    }
}

std::optional<std::string_view> BIOSInfoLib::GetRecordString(std::string_view strings,
                                                             std::uint8_t number) {
    for (unsigned current = 1; current <= number && !strings.empty(); ++current) {
        const std::string_view text = TakeEntry(strings);
        if (current == number && !text.empty()) return text;
    }
    return std::nullopt;
}

}  // namespace Hox
