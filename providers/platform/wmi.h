// Runs one WQL query and hands out its rows' properties as UTF-8 texts, all on one thread.
//
//     WMIInit; while WMINext succeeds: WMIGetProperty...; WMIClose
#pragma once

#include <windows.h>

#include <wbemcli.h>
#include <wrl/client.h>

#include <cstdint>
#include <optional>
#include <string>

#include "providers/common/collector_status.h"
#include "providers/platform/com_apartment.h"

namespace Hox {

inline constexpr char kCimNamespace[] = "ROOT\\CIMV2";

// Closes itself when it is destroyed, last member first.
struct WMISession {
    std::optional<ComApartment> apartment;
    Microsoft::WRL::ComPtr<IWbemLocator> locator;
    Microsoft::WRL::ComPtr<IWbemServices> services;
    Microsoft::WRL::ComPtr<IEnumWbemClassObject> enumerator;
    Microsoft::WRL::ComPtr<IWbemClassObject> currentObject;
};

CollectorStatus WMIInit(WMISession& session, const char* wmiNamespace, const char* query);

// Waits at most 30 seconds for the row.
CollectorStatus WMINext(WMISession& session);

// These return null for no text; the caller frees a text with WMIFreeValue. An array reads as its
// elements joined by "; ", and a boolean as "TRUE" or "FALSE".
char* WMIGetProperty(WMISession& session, const char* name, CollectorStatus& status);
char* WMIIntToString(WMISession& session, std::int32_t value);
char* WMIBstrToString(WMISession& session, BSTR text);
void WMIFreeValue(WMISession& session, char* text);

// WMIGetProperty for callers to whom a missing, null and empty value are all the same.
std::string WMIReadText(WMISession& session, const char* name);

CollectorStatus WMIClose(WMISession& session);

}  // namespace Hox
