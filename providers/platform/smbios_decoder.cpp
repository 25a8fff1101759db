#include "providers/platform/smbios_decoder.h"

#include "providers/common/collector_status.h"
#include "providers/platform/os_wrappers.h"

namespace Hox {
namespace {

// Groups and firmware lists both have one byte after the header, and then their entries.
constexpr std::size_t kEntryCountOffset = 4;
constexpr std::size_t kFirstEntryOffset = 5;
constexpr std::size_t kGroupMemberSize = 3;

struct FirmwareVersionEntry {
    static constexpr std::size_t kSize = 7;

    std::uint8_t nameString;
    std::uint8_t versionString;
    std::uint8_t numbers[3];
    std::uint16_t build;
};

struct StringField {
    const char* key;
    std::size_t offset;
};

// Hosts may match on the spelling of these keys and names.

constexpr StringField kSystemStrings[] = {
    {"SystemManufacturer", 0x04}, {"SystemModel", 0x05}, {"Version", 0x06},
    {"SystemSerialNumber", 0x07}, {"SystemsSKU", 0x19},  {"SystemFamily", 0x1A},
};

constexpr StringField kBaseboardStrings[] = {
    {"BaseboardManufacturer", 0x04}, {"BaseboardProduct", 0x05}, {"BaseboardVersion", 0x06},
    {"BaseboardSerialnumber", 0x07}, {"Assert Tag", 0x08},       {"Location In Chassis", 0x0A},
};

// Indexed by the bit.
constexpr const char* kFeatureNames[] = {"Hosting Board",
                                         "Requires Daughter Board or Auxiliary card ", "removable",
                                         "replaceable", "hot swappable"};

constexpr char kInvalidType[] = "Error: Invalid Type";

constexpr const char* kBoardTypeNames[] = {
    kInvalidType,
    "Unknown",
    "Other",
    "Server Blade",
    "Convectivity Switch",
    "System Management Module",
    "Processor Module",
    "I/O Module",
    "Memory Module",
    "Daughter Board",
    "Mother Board (includes processor, memory and I/O)",
    "Processor/Memory Module",
    "Processor/IO Module",
    "InterConnect Board",
};

constexpr const char* kWakeUpTypeNames[] = {
    "Reserved",   "Other",        "Unknown",  "APM Timer",         "Modem Ring",
    "LAN Remote", "Power Switch", "PCI PME#", "AC Power Restored",
};

void DecodeHeaderAndStrings(const SmbiosRecord& record, std::span<const StringField> fields,
                            SmbiosValueMap& values) {
    values["Type"] = std::to_string(record.Type());
    values["Length"] = std::to_string(record.formatted.size());
    values["Handle"] = std::to_string(record.Word(0x02));
    for (const auto& [key, offset] : fields) {
        values[key] = BIOSInfoLib::GetRecordString(record.strings, record.Byte(offset))
                          .value_or(kNotAvailable);
    }
}

std::string UuidText(const SmbiosRecord& system) {
    constexpr std::size_t kStart = 0x08;
    constexpr std::size_t kEnd = kStart + 16;
    const bool present = system.formatted.size() >= kEnd;
    std::string text;
    for (std::size_t offset = kStart; offset < kEnd; ++offset) {
        text += FormatNumbers(offset == kStart ? "%x" : " %x", present ? system.Byte(offset) : 0);
    }
    return text;
}

FirmwareVersionEntry ReadEntry(const SmbiosRecord& record, std::size_t at) {
    return {record.Byte(at),
            record.Byte(at + 1),
            {record.Byte(at + 2), record.Byte(at + 3), record.Byte(at + 4)},
            record.Word(at + 5)};
}

std::size_t EndOfEntries(const SmbiosRecord& record) {
    return kFirstEntryOffset + FirmwareVersionEntry::kSize * record.Byte(kEntryCountOffset);
}

// Vendors put firmware lists under other types too, but a group may name structures of any kind,
// and reading those as lists would invent components.
bool IsFirmwareList(const SmbiosRecord& record) {
    if (record.Type() == kSmbiosFirmwareVersions) return true;
    return record.Type() > kSmbiosBaseboard && record.formatted.size() == EndOfEntries(record);
}

}  // namespace

void DecodeSmbiosType(const SmbiosRecordList& records, std::uint32_t type, SmbiosValueMap& values) {
    using Decoder = BIOSTableDefLib;
    for (const SmbiosRecord* record : Decoder::FindRecordsOfType(type, records)) {
        switch (type) {
            case kSmbiosSystem: Decoder::DecodeSystem(*record, values); break;
            case kSmbiosBaseboard: Decoder::DecodeBaseboard(*record, values); break;
            case kSmbiosGroupAssociations:
                Decoder::DecodeGroupAssociations(*record, records, values);
                break;
            case kSmbiosFirmwareVersions: Decoder::DecodeFirmwareVersions(*record, values); break;
        }
    }
}

std::vector<const SmbiosRecord*> BIOSTableDefLib::FindRecordsOfType(
    std::uint32_t type, const SmbiosRecordList& records) {
    std::vector<const SmbiosRecord*> found;
    for (const SmbiosRecord& record : records) {
        if (record.Type() == type) found.push_back(&record);
    }
    return found;
}

void BIOSTableDefLib::DecodeSystem(const SmbiosRecord& record, SmbiosValueMap& values) {
    DecodeHeaderAndStrings(record, kSystemStrings, values);
    values["UUID"] = UuidText(record);
    const std::uint8_t wakeUpType = record.Byte(0x18);
    values["Wake-up Type"] = wakeUpType ? WakeUpTypeText(wakeUpType) : kNotAvailable;
}

void BIOSTableDefLib::DecodeBaseboard(const SmbiosRecord& record, SmbiosValueMap& values) {
    DecodeHeaderAndStrings(record, kBaseboardStrings, values);
    values["Feature Flag"] = FeatureFlagsText(record.Byte(0x09));
    values["Chassis Handle"] = FormatNumbers("%08Xh", record.Word(0x0B));
    values["Board Type"] = BoardTypeText(record.Byte(0x0D));
}

void BIOSTableDefLib::DecodeGroupAssociations(const SmbiosRecord& group,
                                              const SmbiosRecordList& records,
                                              SmbiosValueMap& values) {
    for (std::size_t at = kFirstEntryOffset; at + kGroupMemberSize <= group.formatted.size();
         at += kGroupMemberSize) {
        const auto members = FindRecordsOfType(group.Byte(at), records);
        for (const SmbiosRecord* member : members) {
            if (IsFirmwareList(*member)) DecodeFirmwareVersions(*member, values);
        }
        // Only the first member type that the table has is looked at.
        if (!members.empty()) return;
    }
}

void BIOSTableDefLib::DecodeFirmwareVersions(const SmbiosRecord& record, SmbiosValueMap& values) {
    const std::size_t end = std::min(EndOfEntries(record), record.formatted.size());
    for (std::size_t at = kFirstEntryOffset; at + FirmwareVersionEntry::kSize <= end;
         at += FirmwareVersionEntry::kSize) {
        const FirmwareVersionEntry entry = ReadEntry(record, at);
        const std::string text = GetStructureString(record.strings, entry.versionString);
        const std::string numeric = FormatNumbers("%02x.%02x.%02x.%04x", entry.numbers[0],
                                                  entry.numbers[1], entry.numbers[2], entry.build);
        const bool placeholder = numeric == "ff.ff.ff.ffff" || numeric == "00.00.00.0000";
        values[GetStructureString(record.strings, entry.nameString)] =
            placeholder && !text.empty() ? text : numeric;
    }
}

std::string BIOSTableDefLib::GetStructureString(std::string_view strings, std::uint8_t number) {
    return std::string(BIOSInfoLib::GetRecordString(strings, number).value_or(""));
}

std::string BIOSTableDefLib::FeatureFlagsText(std::uint8_t flags) {
    std::string text;
    for (std::size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
        if (!(flags >> bit & 1)) continue;
        if (!text.empty()) text += ", ";
        text += kFeatureNames[bit];
    }
    return OrNotAvailable(std::move(text));
}

std::string BIOSTableDefLib::BoardTypeText(std::uint8_t type) {
    return type < std::size(kBoardTypeNames) ? kBoardTypeNames[type] : kInvalidType;
}

std::string BIOSTableDefLib::WakeUpTypeText(std::uint8_t type) {
    return type < std::size(kWakeUpTypeNames) ? kWakeUpTypeNames[type] : kInvalidType;
}

}  // namespace Hox
