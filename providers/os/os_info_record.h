#pragma once

#include <string>

#include "providers/os/os_decoders.h"

namespace Hox {

struct OsInfoRecord {
    std::string buildNumber;
    std::string buildType;
    std::string caption;
    std::string codeSet;
    std::string countryCode;
    std::string currentTimeZone;
    std::string encryptionLevel;
    std::string installDate;
    std::string locale;
    std::string manufacturer;
    std::string numberOfUsers;
    std::string organization;
    std::string architecture;
    std::string language;
    std::string operatingSystemSku;
    std::string type;
    std::string primary;
    std::string registeredUser;
    std::string serialNumber;
    std::string csdVersion;
    std::string status;
    std::string systemDirectory;
    std::string systemDrive;
    std::string version;
    std::string windowsDirectory;
    std::string productSuite;
};

struct OsField {
    const char* property;  // Of Win32_OperatingSystem.
    const char* key;       // Blocks the field and names it in the answer; null for neither.
    std::string OsInfoRecord::*member;
    CollectorStatus (*decode)(std::string& text) = nullptr;
};

// Hosts may match on the spelling of "buildType" and "CurrentTimezone".
inline constexpr OsField kOsFields[] = {
    {"BuildNumber", "BuildNumber", &OsInfoRecord::buildNumber},
    {"BuildType", "buildType", &OsInfoRecord::buildType},
    {"Caption", "Caption", &OsInfoRecord::caption},
    {"CodeSet", "CodeSet", &OsInfoRecord::codeSet},
    {"CountryCode", "CountryCode", &OsInfoRecord::countryCode},
    {"CurrentTimeZone", "CurrentTimezone", &OsInfoRecord::currentTimeZone, FormatTimeZone},
    {"EncryptionLevel", "EncryptionLevel", &OsInfoRecord::encryptionLevel},
    {"InstallDate", "InstallDate", &OsInfoRecord::installDate, FormatInstallDate},
    {"Locale", "Locale", &OsInfoRecord::locale},
    {"Manufacturer", "Manufacturer", &OsInfoRecord::manufacturer},
    {"NumberOfUsers", nullptr, &OsInfoRecord::numberOfUsers},
    {"Organization", "Organization", &OsInfoRecord::organization},
    {"OSArchitecture", "Architecture", &OsInfoRecord::architecture},
    {"OSLanguage", "Language", &OsInfoRecord::language, OsLanguageText},
    {"OperatingSystemSKU", "OperatingSystemSKU", &OsInfoRecord::operatingSystemSku, OsSkuText},
    {"OSType", "Type", &OsInfoRecord::type, OsTypeText},
    {"Primary", "Primary", &OsInfoRecord::primary},
    {"RegisteredUser", nullptr, &OsInfoRecord::registeredUser},
    {"SerialNumber", "SerialNumber", &OsInfoRecord::serialNumber},
    {"CSDVersion", "CSDVersion", &OsInfoRecord::csdVersion},
    {"Status", "Status", &OsInfoRecord::status},
    {"SystemDirectory", "SystemDirectory", &OsInfoRecord::systemDirectory},
    {"SystemDrive", "SystemDrive", &OsInfoRecord::systemDrive},
    {"Version", "Version", &OsInfoRecord::version},
    {"WindowsDirectory", "WindowsDirectory", &OsInfoRecord::windowsDirectory},
    {"OSProductSuite", "ProductSuite", &OsInfoRecord::productSuite, ProductSuiteText},
};

}  // namespace Hox
