#pragma once

#include <string>

#include "providers/common/provider_filter.h"
#include "providers/platform/smbios_table.h"
#include "providers/systeminfo/system_info_record.h"

namespace Hox {

// The records are working space. It writes no error text: a field whose structure is missing is
// empty, and one that is blocked or can't be read is "NA".
CollectorStatus GetSystemInfoList(SmbiosRecordList& records, SystemInfoRecord& record,
                                  std::string& errorText, const ProviderFilter& filter);

}  // namespace Hox
