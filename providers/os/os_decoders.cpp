#include "providers/os/os_decoders.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <string_view>

#include "providers/platform/os_wrappers.h"

namespace Hox {
namespace {

using Names = std::map<int, const char*>;

const Names ProductTypeNames = {
    {0, "An unknown product"},
    {1, "Ultimate"},
    {2, "Home Basic"},
    {3, "Home Premium"},
    {4, "Windows 10 Enterprise"},
    {5, "Home Basic N"},
    {6, "Business"},
    {7, "Server Standard"},
    {8, "Server Datacenter (full installation)"},
    {9, "Windows Small Business Server"},
    {10, "Server Enterprise (full installation)"},
    {11, "Starter"},
    {12, "Server Datacenter (core installation)"},
    {13, "Server Standard (core installation)"},
    {14, "Server Enterprise (core installation)"},
    {15, "Server Enterprise for Itanium-based Systems"},
    {16, "Business N"},
    {17, "Web Server (full installation)"},
    {18, "HPC Edition"},
    {19, "Windows Storage Server 2008 R2 Essentials"},
    {20, "Storage Server Express"},
    {21, "Storage Server Standard"},
    {22, "Storage Server Workgroup"},
    {23, "Storage Server Enterprise"},
    {24, "Windows Server 2008 for Windows Essential Server Solutions"},
    {25, "Small Business Server Premium"},
    {26, "Home Premium N"},
    {27, "Windows 10 Enterprise N"},
    {28, "Ultimate N"},
    {29, "Web Server (core installation)"},
    {30, "Windows Essential Business Server Management Server"},
    {31, "Windows Essential Business Server Security Server"},
    {32, "Windows Essential Business Server Messaging Server"},
    {33, "Server Foundation"},
    {34, "Windows Home Server 2011"},
    {35, "Windows Server 2008 without Hyper-V for Windows Essential Server Solutions"},
    {36, "Server Standard without Hyper-V"},
    {37, "Server Datacenter without Hyper-V (full installation)"},
    {38, "Server Enterprise without Hyper-V (full installation)"},
    {39, "Server Datacenter without Hyper-V (core installation)"},
    {40, "Server Standard without Hyper-V (core installation)"},
    {41, "Server Enterprise without Hyper-V (Core installation)"},
    {42, "Microsoft Hyper-V Server"},
    {43, "Storage Server Express Edition (Server Core installation)"},
    {44, "Storage Server Standard Edition (Server Core installation)"},
    {45, "Storage Server Workgroup Edition (Server Core installation)"},
    {46, "Storage Server Enterprise Edition (Server Core installation)"},
    {47, "Starter N"},
    {48, "Windows 10 Pro"},
    {49, "Windows 10 Pro N"},
    {50, "Windows Server Essentials (Desktop Experience installation)"},
    {51, "Server For SB Solutions"},
    {52, "Server Solutions Premium"},
    {53, "Server Solutions Premium (core installation)"},
    {54, "Server For SB Solutions EM"},
    {55, "Server For SB Solutions EM"},
    {56, "Windows MultiPoint Server"},
    {59, "Windows Essential Server Solution Management"},
    {60, "Windows Essential Server Solution Additional"},
    {61, "Windows Essential Server Solution Management SVC"},
    {62, "Windows Essential Server Solution Additional SVC"},
    {63, "Small Business Server Premium (core installation)"},
    {64, "Server Hyper Core V"},
    {66, "Not supported"},
    {67, "Not supported"},
    {68, "Not supported"},
    {69, "Not supported"},
    {70, "Windows 10 Enterprise E"},
    {71, "Not supported"},
    {72, "Windows 10 Enterprise Evaluation"},
    {76, "Windows MultiPoint Server Standard (full installation)"},
    {77, "Windows MultiPoint Server Premium (full installation)"},
    {79, "Server Standard (evaluation installation)"},
    {80, "Server Datacenter (evaluation installation)"},
    {84, "Windows 10 Enterprise N Evaluation"},
    {95, "Storage Server Workgroup (evaluation installation)"},
    {96, "Storage Server Standard (evaluation installation)"},
    {98, "Windows 10 Home N"},
    {99, "Windows 10 Home China"},
    {100, "Windows 10 Home Single Language"},
    {101, "Windows 10 Home"},
    {103, "Professional with Media Center"},
    {104, "Windows 10 Mobile"},
    {121, "Windows 10 Education"},
    {122, "Windows 10 Education N"},
    {123, "Windows 10 IoT Core"},
    {125, "Windows 10 Enterprise 2015 LTSB"},
    {126, "Windows 10 Enterprise 2015 LTSB N"},
    {129, "Windows 10 Enterprise 2015 LTSB Evaluation"},
    {130, "Windows 10 Enterprise 2015 LTSB N Evaluation"},
    {131, "Windows 10 IoT Core Commercial"},
    {133, "Windows 10 Mobile Enterprise"},
};

// Indexed by the CIM OSType value.
constexpr const char* OsTypeNames[] = {"Unknown",
                                       "Other",
                                       "MACROS",
                                       "ATTUNIX",
                                       "DGUX",
                                       "DECNT",
                                       "Digital UNIX",
                                       "OpenVMS",
                                       "HPUX",
                                       "AIX",
                                       "MVS",
                                       "OS400",
                                       "OS/2",
                                       "JavaVM",
                                       "MSDOS",
                                       "WIN3x",
                                       "WIN95",
                                       "WIN98",
                                       "WINNT",
                                       "WINCE",
                                       "NCR3000",
                                       "NetWare",
                                       "OSF",
                                       "DC/OS",
                                       "Reliant UNIX",
                                       "SCO UnixWare",
                                       "SCO OpenServer",
                                       "Sequent",
                                       "IRIX",
                                       "Solaris",
                                       "SunOS",
                                       "U6000",
                                       "ASERIES",
                                       "TandemNSK",
                                       "TandemNT",
                                       "BS2000",
                                       "LINUX",
                                       "Lynx",
                                       "XENIX",
                                       "VM/ESA",
                                       "Interactive UNIX",
                                       "BSDUNIX",
                                       "FreeBSD",
                                       "NetBSD",
                                       "GNU Hurd",
                                       "OS9",
                                       "MACH Kernel",
                                       "Inferno",
                                       "QNX",
                                       "EPOC",
                                       "IxWorks",
                                       "VxWorks",
                                       "MiNT",
                                       "BeOS",
                                       "HP MPE",
                                       "NextStep",
                                       "PalmPilot",
                                       "Rhapsody"};

// Matched as whole values: a sum of these bits has no name.
const Names kProductSuiteNames = {
    {1, "Small Business Version"},
    {2, "Enterprise Version"},
    {4, "BackOffice Version"},
    {8, "Communication Server Version"},
    {16, "Terminal Services Version"},
    {32, "Small Business (Restricted) Version"},
    {64, "Embedded NT Version"},
    {128, "Data Center Version"},
    {256, "Terminal Services Version"},
    {512, "Windows XP Home Edition"},
    {1024, "Windows Server 2003, Web Edition"},
    {8192, "Windows Storage Server 2003 R2 Version"},
    {16384, "Windows Server 2003, Compute Cluster Edition"},
};

const Names kLanguageNames = {
    {1, "Arabic"},
    {4, "Chinese (Simplified)- China"},
    {9, "English"},
    {1025, "Arabic - Saudi Arabia"},
    {1026, "Bulgarian"},
    {1027, "Catalan"},
    {1033, "English - United States"},
};

const char* NameOf(const Names& names, int number, const char* otherwise = kNotAvailable) {
    const auto name = names.find(number);
    return name == names.end() ? otherwise : name->second;
}

template <typename Lookup>
CollectorStatus DecodeNumber(std::string& text, Lookup lookup) {
    text = text.empty() ? kNotAvailable : lookup(std::stoi(text));
    return CollectorStatus::Success;
}

}  // namespace

CollectorStatus FormatTimeZone(std::string& text) {
    const double number = std::strtod(text.c_str(), nullptr);
    const int offset =
        std::abs(number) <= INT32_MAX ? static_cast<std::int16_t>(static_cast<int>(number)) : 0;

    // Hosts may match on these forms: "GMT + 5:30", and "GMT  -3:-30" with two blanks.
    const char* format = offset >= 60 ? "GMT + %d:%d" : "GMT  %d:%d";
    text = offset == 0 ? kNotAvailable : FormatNumbers(format, offset / 60, offset % 60);
    return CollectorStatus::Success;
}

CollectorStatus FormatInstallDate(std::string& text) {
    text = text.size() < 8 ? kNotAvailable
                           : text.substr(0, 4) + '/' + text.substr(4, 2) + '/' + text.substr(6, 2);
    return CollectorStatus::Success;
}

CollectorStatus OsLanguageText(std::string& text) {
    return DecodeNumber(text, [](int language) {
        constexpr int kPrimaryLanguageBits = 0x3FF;
        constexpr int kEnglish = 9;
        const bool english = (language & kPrimaryLanguageBits) == kEnglish;
        return NameOf(kLanguageNames, language, english ? "English" : kNotAvailable);
    });
}

CollectorStatus OsSkuText(std::string& text) {
    return DecodeNumber(
        text, [](int sku) { return NameOf(ProductTypeNames, static_cast<std::uint16_t>(sku)); });
}

CollectorStatus OsTypeText(std::string& text) {
    return DecodeNumber(text, [](std::uint32_t type) {
        return type < std::size(OsTypeNames) ? OsTypeNames[type] : kNotAvailable;
    });
}

CollectorStatus ProductSuiteText(std::string& text) {
    return DecodeNumber(text, [](int suite) { return NameOf(kProductSuiteNames, suite); });
}

}  // namespace Hox
