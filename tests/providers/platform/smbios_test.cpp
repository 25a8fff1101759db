#include <gmock/gmock.h>

#include "providers/platform/smbios_decoder.h"
#include "tests/support/smbios_builder.h"

namespace Hox::Test {
namespace {

using testing::IsSupersetOf;

SmbiosRecordList Walk(const Table& table) {
    SmbiosRecordList records;
    EXPECT_EQ(BIOSInfoLib().WalkStructures(table, records), 0);
    return records;
}

SmbiosValueMap Decode(const Table& table, std::uint32_t type) {
    SmbiosValueMap values;
    DecodeSmbiosType(Walk(table), type, values);
    return values;
}

Table OneComponent(std::uint8_t type, const std::string& name, const Table& padding = {}) {
    return Structure(type, Join({{1, 1, 0, 1, 2, 3, 0x10, 0}, padding}), {name});
}

TEST(SmbiosWalk, EndsAtTheEndMarkTheEndOfTheDataOrABrokenStructure) {
    const Table good = Structure(9, {0, 0, 7}, {"a"});
    const std::pair<Table, std::size_t> cases[] = {
        {Join({good, Structure(200, {})}), 2},       {Join({good, Structure(127, {}), good}), 1},
        {Join({good, {9, 3, 0, 0, 0, 0}, good}), 1}, {Join({good, Table(600, 0), good}), 1},
        {Join({good, {9, 200, 0, 0, 0, 0}}), 1},     {Join({good, {9, 4, 0, 0, 'a', 0}}), 1},
    };
    for (const auto& [table, count] : cases) EXPECT_EQ(Walk(table).size(), count);
}

TEST(SmbiosDecoder, SystemAndBaseboardGiveEveryKey) {
    EXPECT_EQ(Decode(LaptopTable(), 1),
              SmbiosValueMap({{"Type", "1"},
                              {"Length", "27"},
                              {"Handle", "258"},
                              {"SystemManufacturer", "Contoso"},
                              {"SystemModel", "Book 13"},
                              {"Version", "v1"},
                              {"SystemSerialNumber", "SN-1"},
                              {"UUID", "4c 0 10 3 4 5 6 7 8 9 a b c d e ff"},
                              {"Wake-up Type", "Power Switch"},
                              {"SystemsSKU", "SKU-1"},
                              {"SystemFamily", "Books"}}));
    EXPECT_EQ(
        Decode(LaptopTable(), 2),
        SmbiosValueMap(
            {{"Type", "2"},
             {"Length", "15"},
             {"Handle", "258"},
             {"BaseboardManufacturer", "Fabrikam"},
             {"BaseboardProduct", "Board"},
             {"BaseboardVersion", "A00"},
             {"BaseboardSerialnumber", "SN-2"},
             {"Assert Tag", "NA"},
             {"Feature Flag", "Requires Daughter Board or Auxiliary card , removable, replaceable"},
             {"Board Type", "Mother Board (includes processor, memory and I/O)"},
             {"Location In Chassis", "Rear"},
             {"Chassis Handle", "0000002Ah"}}));
}

TEST(SmbiosDecoder, FieldsOfAShortStructureAreNotTakenFromItsStrings) {
    const std::string ones(40, '\1');
    EXPECT_THAT(Decode(Structure(1, {1, 2, 3, 0}, {ones, "Model"}), 1),
                IsSupersetOf(SmbiosValueMap({{"SystemModel", "Model"},
                                             {"Version", "NA"},
                                             {"SystemSerialNumber", "NA"},
                                             {"SystemsSKU", "NA"},
                                             {"Wake-up Type", "NA"},
                                             {"UUID", "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"}})));
    EXPECT_THAT(Decode(Structure(2, {}, {ones}), 2),
                IsSupersetOf(SmbiosValueMap(
                    {{"Feature Flag", "NA"}, {"Board Type", "Error: Invalid Type"}})));
}

TEST(SmbiosDecoder, EveryRecordOfATypeIsDecodedAndTheLastWins) {
    Table table;
    for (int i = 1; i <= 256; ++i) table = Join({table, Structure(2, {1}, {std::to_string(i)})});
    EXPECT_EQ(Decode(table, 2)["BaseboardManufacturer"], "256");
}

TEST(SmbiosDecoder, FirmwareVersionIsTheTextOnlyWhereTheNumbersArePlaceholders) {
    const Table fields = Join({{8},  // One more than there is room for.
                               {1, 0, 9, 9, 9, 9, 9},
                               {1, 6, 1, 10, 0, 0x34, 0x12},
                               {2, 6, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                               {3, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                               {4, 6, 0, 0, 0, 0, 0},
                               {5, 7, 0, 0, 0, 0, 0},
                               {0, 0, 0, 0, 0, 1, 0},
                               {6, 0, 1}});
    EXPECT_EQ(Decode(Structure(221, fields, {"a", "b", "c", "d", "e", "A.01"}), 221),
              SmbiosValueMap({{"a", "01.0a.00.1234"},
                              {"b", "A.01"},
                              {"c", "ff.ff.ff.ffff"},
                              {"d", "A.01"},
                              {"e", "00.00.00.0000"},
                              {"", "00.00.00.0001"}}));
}

TEST(SmbiosDecoder, GroupYieldsOnlyTrueFirmwareListsOfItsFirstPresentMemberType) {
    const Table members = Join({
        OneComponent(0, "bios"),
        OneComponent(1, "system"),
        OneComponent(2, "baseboard"),
        OneComponent(200, "exact"),
        OneComponent(201, "14 bytes", Table(2)),
        OneComponent(201, "81 bytes", Table(69)),
        OneComponent(221, "padded", Table(2)),
    });
    const std::pair<Table, std::vector<std::string>> cases[] = {{{99, 200, 221}, {"exact"}},
                                                                {{221}, {"padded"}},
                                                                {{201, 200}, {}},
                                                                {{0, 200}, {}},
                                                                {{1}, {}},
                                                                {{2}, {}},
                                                                {{14}, {}},
                                                                {{99}, {}}};
    for (const auto& [types, expected] : cases) {
        std::vector<std::string> names;
        for (const auto& entry : Decode(Join({members, Group(types)}), 14)) {
            names.push_back(entry.first);
        }
        EXPECT_EQ(names, expected);
    }
}

TEST(SmbiosDecoder, TruncatedOrCorruptTableIsNeverReadOutside) {
    const auto check = [](const Table& table) {
        const SmbiosRecordList records = Walk(table);
        Table rebuilt;
        for (const SmbiosRecord& record : records) {
            rebuilt =
                Join({rebuilt, record.formatted, {record.strings.begin(), record.strings.end()}});
        }
        ASSERT_LE(rebuilt.size(), table.size());
        EXPECT_TRUE(std::equal(rebuilt.begin(), rebuilt.end(), table.begin()));
        SmbiosValueMap values;
        for (const int type : {1, 2, 14, 221}) DecodeSmbiosType(records, type, values);
    };
    const Table table = LaptopTable();
    for (std::size_t at = 0; at < table.size(); ++at) {
        check({table.begin(), table.begin() + at});
        for (const std::uint8_t byte : {0, 1, 2, 4, 5, 14, 221, 255}) {
            Table corrupt = table;
            corrupt[at] = byte;
            check(corrupt);
        }
    }
}

}  // namespace
}  // namespace Hox::Test
