#pragma once

#include <string>
#include <vector>

#include "providers/app/installed_app_record.h"
#include "providers/common/provider_filter.h"
#include "providers/platform/registry.h"

namespace Hox {

// Lists the 64-bit Uninstall entries, the 32-bit ones and the AppX packages, in that order.
class InstalledAppsCollector {
public:
    using Records = std::vector<InstalledAppRecord>;

    InstalledAppsCollector() { RegContextInit(context_); }
    ~InstalledAppsCollector() { RegContextFree(context_); }

    // Replaces the records. Success when there is at least one, otherwise NothingFound.
    CollectorStatus GetInstalledApplicationsList(Records& records, std::string& errorText,
                                                 const ProviderFilter& filter);

private:
    CollectorStatus CollectApplications(Records& records, std::string& errorText,
                                        const ProviderFilter& filter);
    void ReadUninstallKey(Records& records, const ProviderFilter& filter);
    void ReadUninstallEntry(Records& records, const ProviderFilter& filter);
    void FindProgramFiles(InstalledAppRecord& record);
    std::string ReadText(const char* valueName);

    RegContext context_;
};

}  // namespace Hox
