#pragma once

#include <string>
#include <vector>

namespace Hox {

struct InstalledAppRecord {
    std::string name;
    std::string version;
    std::string manufacturer;
    std::string uuid;
    std::vector<std::string> fileNames;
};

}  // namespace Hox
