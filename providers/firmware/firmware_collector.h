#pragma once

#include <string>

#include "providers/common/provider_filter.h"
#include "providers/platform/smbios_decoder.h"

namespace Hox {

// Adds each component's name and version. The records are working space. It writes no error text
// and ignores the filter; NothingOpen means that an exception cut the decoding short.
CollectorStatus GetFirmwareVersionsList(SmbiosRecordList& records, SmbiosValueMap& versions,
                                        std::string& errorText, const ProviderFilter& filter);

}  // namespace Hox
