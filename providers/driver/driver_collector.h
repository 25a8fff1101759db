#pragma once

#include <map>
#include <string>
#include <vector>

#include "providers/common/provider_filter.h"
#include "providers/driver/driver_record.h"

namespace Hox {

class HashUtils;

// Lists the present devices. The filter's manufacturers are ignored.
class DriverCollector {
public:
    // Replaces the records and returns 0; returns 1 when the devices can't be listed.
    int GetDriversList(std::vector<DriverRecord>& records, std::string& errorText,
                       const ProviderFilter& filter);

private:
    int GetDeviceIdList();
    int ReadDevices(std::vector<DriverRecord>& records, const ProviderFilter& filter);
    void CollectFileProperties(DriverRecord& record,
                               const std::map<std::string, std::string>& pathsByFileName,
                               const ProviderFilter& filter, const HashUtils& hashUtils);
    const FileProperty& HashOnce(const std::string& path, const ProviderFilter& filter,
                                 const HashUtils& hashUtils);

    std::wstring deviceIds_;  // Each ends in a zero unit; an empty one ends the list.

    // Many devices share a driver. Good for one collection only, since files and filters change.
    std::map<std::string, FileProperty> hashedFiles_;
};

}  // namespace Hox
