#pragma once

#include <string>

namespace Hox {

struct ServiceRecord {
    std::string DisplayName;
    std::string ServiceName;
    std::string Description;
    std::string ServiceType;
    std::string Status;
    std::string FileNamesList;  // The one path of the service's image.
    std::string Version;        // The image's product version.
    std::string FileVersion;
    std::string Copyright;

    std::string keyName;  // The service's name as enumerated. Not reported.
};

}  // namespace Hox
