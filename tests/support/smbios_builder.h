#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace Hox::Test {

using Table = std::vector<std::uint8_t>;

// The fields follow the header, from offset 4 on. The handle is 0x0102.
inline Table Structure(std::uint8_t type, const Table& fields,
                       const std::vector<std::string>& strings = {}) {
    Table bytes = {type, static_cast<std::uint8_t>(4 + fields.size()), 0x02, 0x01};
    for (const std::uint8_t byte : fields) bytes.push_back(byte);
    for (const std::string& text : strings) {
        for (const char byte : text) bytes.push_back(byte);
        bytes.push_back(0);
    }
    bytes.resize(bytes.size() + (strings.empty() ? 2 : 1));
    return bytes;
}

inline Table Join(std::initializer_list<Table> pieces) {
    Table table;
    for (const Table& piece : pieces) table.insert(table.end(), piece.begin(), piece.end());
    return table;
}

inline Table Group(const Table& memberTypes) {
    Table fields = {1};
    for (const std::uint8_t type : memberTypes) fields = Join({fields, {type, 0, 0}});
    return Structure(14, fields, {"Group"});
}

inline Table LaptopTable() {
    return Join({
        Structure(0, {1, 2, 0, 0xF0, 3}, {"Vendor", "1.0", "01/02/2026"}),
        Structure(
            1, {1, 2, 3, 4, 0x4C, 0, 0x10, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0xFF, 6, 5, 6},
            {"Contoso", "Book 13", "v1", "SN-1", "SKU-1", "Books"}),
        Structure(2, {1, 2, 3, 4, 0, 0x0E, 5, 0x2A, 0, 10, 0},
                  {"Fabrikam", "Board", "A00", "SN-2", "Rear"}),
        Group({221}),
        Structure(221, {2, 1, 0, 1, 10, 0, 0x34, 0x12, 2, 3, 0, 0, 0, 0, 0},
                  {"ME", "BIOS", "A.01"}),
        Structure(127, {}),
    });
}

}  // namespace Hox::Test
