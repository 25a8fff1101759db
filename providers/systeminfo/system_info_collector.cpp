#include "providers/systeminfo/system_info_collector.h"

#include <windows.h>

#include "framework/ansi_text.h"
#include "providers/platform/sized_query.h"
#include "providers/platform/smbios_decoder.h"

namespace Hox {
namespace {

// The base offset, without daylight saving time.
std::string TimeZoneText() {
    TIME_ZONE_INFORMATION zone{};
    if (GetTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID) return kNotAvailable;
    const LONG offset = -zone.Bias;
    // Hosts may match on these forms: "GMT + 5.30 Hrs", and "GMT  -3.-30 Hrs" with two blanks.
    return (offset >= 60 ? "GMT + " : "GMT  ") + std::to_string(offset / 60) + '.' +
           std::to_string(offset % 60) + " Hrs";
}

void AddTimeZoneAndCountry(SmbiosValueMap& values) {
    values["TimeZone"] = TimeZoneText();

    const GEOID nation = GetUserGeoID(GEOCLASS_NATION);
    const SizedReply name = QuerySized([&](char* buffer, int size) {
        return std::max(GetGeoInfoA(nation, GEO_FRIENDLYNAME, buffer, size, 0), 0);
    });
    values["CountryCode"] = name ? std::to_string(nation) : kNotAvailable;
    values["CountryName"] = name ? AnsiToUtf8(name.data.get()) : kNotAvailable;
}

}  // namespace

CollectorStatus GetSystemInfoList(SmbiosRecordList& records, SystemInfoRecord& record, std::string&,
                                  const ProviderFilter& filter) {
    SmbiosValueMap values;
    ClearSmbiosRecords(records);
    BIOSInfoLib().ReadTable(records);
    DecodeSmbiosType(records, kSmbiosSystem, values);
    DecodeSmbiosType(records, kSmbiosBaseboard, values);
    ClearSmbiosRecords(records);
    AddTimeZoneAndCountry(values);

    for (const auto& [name, field] : kSystemInfoFields) {
        record.*field = filter.IsBlocked(name) ? kNotAvailable : values[name];
    }
    return CollectorStatus::Success;
}

}  // namespace Hox
