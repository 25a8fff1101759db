#pragma once

#include <string>
#include <utility>

namespace Hox {

struct SystemInfoRecord {
    std::string BaseboardManufacturer;
    std::string BaseboardProduct;
    std::string BaseboardSerialnumber;
    std::string BaseboardVersion;
    std::string CountryCode;
    std::string CountryName;
    std::string SystemFamily;
    std::string SystemManufacturer;
    std::string SystemModel;
    std::string SystemName;  // Has no source. Hosts may rely on its being empty.
    std::string SystemSerialNumber;
    std::string SystemsSKU;
    std::string TimeZone;
};

// One name blocks a field, finds its decoded value and names it in the answer.
inline constexpr std::pair<const char*, std::string SystemInfoRecord::*> kSystemInfoFields[] = {
    {"BaseboardManufacturer", &SystemInfoRecord::BaseboardManufacturer},
    {"BaseboardProduct", &SystemInfoRecord::BaseboardProduct},
    {"BaseboardSerialnumber", &SystemInfoRecord::BaseboardSerialnumber},
    {"BaseboardVersion", &SystemInfoRecord::BaseboardVersion},
    {"CountryCode", &SystemInfoRecord::CountryCode},
    {"CountryName", &SystemInfoRecord::CountryName},
    {"SystemFamily", &SystemInfoRecord::SystemFamily},
    {"SystemManufacturer", &SystemInfoRecord::SystemManufacturer},
    {"SystemModel", &SystemInfoRecord::SystemModel},
    {"SystemName", &SystemInfoRecord::SystemName},
    {"SystemSerialNumber", &SystemInfoRecord::SystemSerialNumber},
    {"SystemsSKU", &SystemInfoRecord::SystemsSKU},
    {"TimeZone", &SystemInfoRecord::TimeZone},
};

}  // namespace Hox
