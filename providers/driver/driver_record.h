#pragma once

#include <string>
#include <vector>

#include "providers/common/collector_status.h"

namespace Hox {

struct FileProperty {
    std::string name = kNotAvailable;
    std::string pe256 = kNotAvailable;
    std::string sha256 = kNotAvailable;
};

struct DriverRecord {
    std::string name;
    std::string publishedInfName;
    std::string version;
    std::string hardwareIds;  // Joined by ",".
    std::string manufacturer;
    std::string deviceClass;
    std::string driverDate;
    std::string imagePath;
    std::string publishedInfNameSha256;
    std::vector<FileProperty> fileProperties;
};

}  // namespace Hox
