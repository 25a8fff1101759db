#pragma once

#include <string>

#include "providers/common/provider_filter.h"
#include "providers/os/os_info_record.h"

namespace Hox {

// Always returns 0: when WMI gives no row, the error text says so and the record is unchanged.
int GetOsInfoList(OsInfoRecord& record, std::string& errorText, const ProviderFilter& filter);

}  // namespace Hox
