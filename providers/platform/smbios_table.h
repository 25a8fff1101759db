// Cuts the machine's SMBIOS table into its structures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "providers/platform/bytes.h"

namespace Hox {

// A copy of one structure. A field that lies beyond the structure's length reads as zero.
struct SmbiosRecord {
    std::vector<std::uint8_t> formatted;  // With the header.
    std::string strings;                  // With the two zero bytes that end the set.

    std::uint8_t Type() const { return Byte(0); }
    std::uint8_t Byte(std::size_t offset) const {
        return ReadLittleEndian<std::uint8_t>(formatted, offset).value_or(0);
    }
    std::uint16_t Word(std::size_t offset) const {
        return ReadLittleEndian<std::uint16_t>(formatted, offset).value_or(0);
    }
};

using SmbiosRecordList = std::vector<SmbiosRecord>;

inline void ClearSmbiosRecords(SmbiosRecordList& records) {
    records.clear();
}

// The operations that return an int give 0 for success and 1 for failure.
class BIOSInfoLib {
public:
    virtual ~BIOSInfoLib() = default;

    // Appends the records of the machine's table.
    int ReadTable(SmbiosRecordList& records) const;

    // Ends at the end-of-table structure, or at the first one that is broken or cut short.
    int WalkStructures(Bytes table, SmbiosRecordList& records) const;

    // Counts from 1. None for a string that is missing or empty.
    static std::optional<std::string_view> GetRecordString(std::string_view strings,
                                                           std::uint8_t number);

private:
    int FetchRawTable(std::vector<std::uint8_t>& table) const;
    int BuildRecord(Bytes formatted, Bytes strings, SmbiosRecordList& records) const;
};

}  // namespace Hox
