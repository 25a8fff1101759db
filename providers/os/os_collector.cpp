#include "providers/os/os_collector.h"

#include "providers/platform/wmi.h"

namespace Hox {
namespace {

int QueryOsInfo(OsInfoRecord& record, std::string& errorText, const ProviderFilter& filter) {
    WMISession session;
    WMIInit(session, kCimNamespace, "SELECT * FROM Win32_OperatingSystem");
    if (WMINext(session) != CollectorStatus::Success) {
        errorText += "WMIInit Failed;";
        return 0;
    }

    for (const OsField& field : kOsFields) {
        if (field.key && filter.IsBlocked(field.key)) {
            record.*field.member = kNotAvailable;
        } else if (std::string text = WMIReadText(session, field.property); !text.empty()) {
            if (field.decode) field.decode(text);
            record.*field.member = std::move(text);
        }
    }
    return 0;
}

}  // namespace

int GetOsInfoList(OsInfoRecord& record, std::string& errorText, const ProviderFilter& filter) {
    return QueryOsInfo(record, errorText, filter);
}

}  // namespace Hox
