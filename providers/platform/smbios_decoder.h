// Turns SMBIOS structures into named texts. The strings are passed on as the table has them, which
// need not be UTF-8.
#pragma once

#include <map>
#include <string>

#include "providers/platform/smbios_table.h"

namespace Hox {

using SmbiosValueMap = std::map<std::string, std::string>;

inline constexpr std::uint32_t kSmbiosSystem = 1;
inline constexpr std::uint32_t kSmbiosBaseboard = 2;
inline constexpr std::uint32_t kSmbiosGroupAssociations = 14;
inline constexpr std::uint32_t kSmbiosFirmwareVersions = 221;  // An OEM type.

// Decodes every record of one of the four types above. The last record wins, key by key.
void DecodeSmbiosType(const SmbiosRecordList& records, std::uint32_t type, SmbiosValueMap& values);

class BIOSTableDefLib {
public:
    virtual ~BIOSTableDefLib() = default;

    static std::vector<const SmbiosRecord*> FindRecordsOfType(std::uint32_t type,
                                                              const SmbiosRecordList& records);

    static void DecodeSystem(const SmbiosRecord& record, SmbiosValueMap& values);
    static void DecodeBaseboard(const SmbiosRecord& record, SmbiosValueMap& values);
    static void DecodeGroupAssociations(const SmbiosRecord& group, const SmbiosRecordList& records,
                                        SmbiosValueMap& values);
    static void DecodeFirmwareVersions(const SmbiosRecord& record, SmbiosValueMap& values);

    // Empty for a string that is missing.
    static std::string GetStructureString(std::string_view strings, std::uint8_t number);

    static std::string FeatureFlagsText(std::uint8_t flags);
    static std::string BoardTypeText(std::uint8_t type);
    static std::string WakeUpTypeText(std::uint8_t type);
};

}  // namespace Hox
