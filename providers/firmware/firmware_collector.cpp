#include "providers/firmware/firmware_collector.h"

namespace Hox {

CollectorStatus GetFirmwareVersionsList(SmbiosRecordList& records, SmbiosValueMap& versions,
                                        std::string&, const ProviderFilter&) {
    CollectorStatus status = CollectorStatus::Success;
    ClearSmbiosRecords(records);
    try {
        BIOSInfoLib().ReadTable(records);
        DecodeSmbiosType(records, kSmbiosGroupAssociations, versions);
        DecodeSmbiosType(records, kSmbiosFirmwareVersions, versions);
    } catch (...) {
        status = CollectorStatus::NothingOpen;
    }
    ClearSmbiosRecords(records);
    return status;
}

}  // namespace Hox
