#include "providers/platform/wmi.h"

#include <comdef.h>

#include <span>

#include "framework/ansi_text.h"
#include "providers/common/string_utils.h"
#include "providers/platform/os_wrappers.h"

namespace Hox {
namespace {

constexpr LONG kRowTimeoutMs = 30000;

using Bstr = UniqueHandle<BSTR, SysFreeString>;

Bstr ToBstr(const char* text) {
    Bstr bstr{SysAllocString(AnsiToWide(text).c_str())};
    if (!bstr) throw _com_error(E_OUTOFMEMORY);
    return bstr;
}

char* Duplicate(const std::string& text) {
    OsBuffer copy = AllocateZeroed(text.size() + 1);
    os_strncpy(copy.get(), text.c_str(), static_cast<std::uint32_t>(text.size()));
    return copy.release();
}

bool StartQuery(WMISession& session, const char* wmiNamespace, const char* query) {
    CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                     &session.locator);
    if (!session.locator) return false;

    const HRESULT connected =
        session.locator->ConnectServer(ToBstr(wmiNamespace).get(), nullptr, nullptr, nullptr, 0,
                                       nullptr, nullptr, &session.services);
    if (FAILED(connected) || !session.services) return false;

    CoSetProxyBlanket(session.services.Get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr,
                      RPC_C_AUTHN_LEVEL_CALL, RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE);

    const HRESULT started = session.services->ExecQuery(
        ToBstr("WQL").get(), ToBstr(query).get(),
        WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY, nullptr, &session.enumerator);
    return SUCCEEDED(started) && session.enumerator;
}

template <typename Element>
char* JoinArray(WMISession& session, SAFEARRAY* array, char* (*toString)(WMISession&, Element)) {
    LONG lower = 0;
    LONG upper = 0;
    void* data = nullptr;
    if (FAILED(SafeArrayGetLBound(array, 1, &lower)) ||
        FAILED(SafeArrayGetUBound(array, 1, &upper)) || upper < lower ||
        FAILED(SafeArrayAccessData(array, &data))) {
        return nullptr;
    }
    const UniqueHandle<SAFEARRAY*, SafeArrayUnaccessData> access{array};

    std::string joined;
    bool hasPiece = false;  // An empty piece counts.
    for (const Element element : std::span(static_cast<Element*>(data), 1LL + upper - lower)) {
        const OsBuffer text{toString(session, element)};
        if (!text) continue;
        if (hasPiece) joined += "; ";
        joined += text.get();
        hasPiece = true;
    }
    return hasPiece ? Duplicate(joined) : nullptr;
}

char* VariantToString(WMISession& session, const VARIANT& value) {
    switch (value.vt) {
        case VT_BOOL: return Duplicate(LOBYTE(value.boolVal) ? "TRUE" : "FALSE");
        case VT_I2: return WMIIntToString(session, value.iVal);
        case VT_I4: return WMIIntToString(session, value.lVal);
        case VT_UI1: return WMIIntToString(session, value.bVal);
        case VT_BSTR: return WMIBstrToString(session, value.bstrVal);
        case VT_ARRAY | VT_I4: return JoinArray(session, value.parray, WMIIntToString);
        case VT_ARRAY | VT_BSTR: return JoinArray(session, value.parray, WMIBstrToString);
        default: return nullptr;
    }
}

}  // namespace

CollectorStatus WMIInit(WMISession& session, const char* wmiNamespace, const char* query) {
    WMIClose(session);
    if (!query) return CollectorStatus::InvalidArgument;
    session.apartment.emplace();
    if (StartQuery(session, wmiNamespace, query)) return CollectorStatus::Success;
    WMIClose(session);
    return CollectorStatus::SystemFailure;
}

CollectorStatus WMINext(WMISession& session) {
    if (!session.enumerator) return CollectorStatus::SystemFailure;
    ULONG count = 0;
    const HRESULT result = session.enumerator->Next(
        kRowTimeoutMs, 1, session.currentObject.ReleaseAndGetAddressOf(), &count);
    return result == WBEM_S_NO_ERROR ? CollectorStatus::Success : CollectorStatus::SystemFailure;
}

char* WMIGetProperty(WMISession& session, const char* name, CollectorStatus& status) {
    status = CollectorStatus::InvalidArgument;
    if (!name || !session.currentObject) return nullptr;
    try {
        VARIANT value{};
        status = CollectorStatus::SystemFailure;
        if (FAILED(session.currentObject->Get(AnsiToWide(name).c_str(), 0, &value, nullptr,
                                              nullptr))) {
            return nullptr;
        }
        const UniqueHandle<VARIANT*, VariantClear> owner{&value};
        status = CollectorStatus::Success;
        return VariantToString(session, value);
    } catch (const std::bad_alloc&) {
        if (status != CollectorStatus::Success) status = CollectorStatus::AllocationFailure;
        return nullptr;
    }
}

char* WMIIntToString(WMISession&, std::int32_t value) {
    return Duplicate(std::to_string(value));
}

char* WMIBstrToString(WMISession&, BSTR text) {
    return text ? Duplicate(WideToUtf8(text)) : nullptr;
}

void WMIFreeValue(WMISession&, char* text) {
    os_free(text);
}

std::string WMIReadText(WMISession& session, const char* name) {
    const auto freeValue = [&](char* text) { WMIFreeValue(session, text); };
    CollectorStatus status;
    const std::unique_ptr<char, decltype(freeValue)> text{WMIGetProperty(session, name, status),
                                                          freeValue};
    return text ? text.get() : "";
}

CollectorStatus WMIClose(WMISession& session) {
    session.currentObject.Reset();
    session.enumerator.Reset();
    session.services.Reset();
    session.locator.Reset();
    session.apartment.reset();
    return CollectorStatus::Success;
}

}  // namespace Hox
