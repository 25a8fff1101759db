#include "providers/platform/registry.h"

#include <algorithm>

#include "framework/ansi_text.h"
#include "providers/common/string_utils.h"

namespace Hox {
namespace {

RegKey OpenKey(HKEY parent, const wchar_t* path) {
    HKEY key = nullptr;
    const LSTATUS status = RegOpenKeyExW(parent, path, 0, KEY_READ | KEY_WOW64_64KEY, &key);
    return RegKey{status == ERROR_SUCCESS ? key : nullptr};
}

DWORD NameCapacity(const RegContext& context) {
    return context.longestSubkeyName + 1;
}

wchar_t* NameBuffer(const RegContext& context) {
    return reinterpret_cast<wchar_t*>(context.nameBuffer.get());
}

// The registry measures in UTF-16, and a text may take more bytes in the ANSI code page.
DWORD ValueCapacity(const RegContext& context) {
    const std::size_t units = (std::size_t{context.longestValueData} + 1) / sizeof(wchar_t);
    return static_cast<DWORD>(std::min<std::size_t>(units * kMaxBytesPerUnit + 1, MAXDWORD));
}

bool ReadSubkeyName(const RegContext& context, DWORD index, wchar_t* buffer, DWORD capacity) {
    std::fill_n(buffer, capacity, L'\0');
    return RegEnumKeyExW(context.rootKey.get(), index, buffer, &capacity, nullptr, nullptr, nullptr,
                         nullptr) == ERROR_SUCCESS;
}

}  // namespace

RegContext& RegContextInit(RegContext& context) {
    return context = RegContext();
}

void RegContextFree(RegContext& context) {
    RegCloseCurItem(context);
    RegClose(context);
}

CollectorStatus RegInit(RegContext& context, HKEY hive, const char* path) {
    RegClose(context);
    RegKey key = OpenKey(hive, Utf8ToWide(path).c_str());
    if (!key || RegQueryInfoKeyA(key.get(), nullptr, nullptr, nullptr, &context.subkeyCount,
                                 &context.longestSubkeyName, nullptr, &context.valueCount,
                                 &context.longestValueName, &context.longestValueData, nullptr,
                                 nullptr) != ERROR_SUCCESS) {
        return CollectorStatus::SystemFailure;
    }
    if (context.longestSubkeyName > 0) {
        context.nameBuffer = AllocateZeroed(NameCapacity(context) * sizeof(wchar_t));
        if (!context.nameBuffer) return CollectorStatus::AllocationFailure;
    }
    context.rootKey = std::move(key);
    context.currentKey = context.rootKey.get();
    return CollectorStatus::Success;
}

CollectorStatus RegEnumItem(RegContext& context, DWORD index) {
    if (!context.nameBuffer) return CollectorStatus::NothingOpen;
    return ReadSubkeyName(context, index, NameBuffer(context), NameCapacity(context))
               ? CollectorStatus::Success
               : CollectorStatus::SystemFailure;
}

std::string RegCurItemName(const RegContext& context) {
    return context.nameBuffer ? WideToUtf8(NameBuffer(context)) : std::string();
}

CollectorStatus RegOpenCurItem(RegContext& context) {
    context.valueBuffer.reset();
    if (!context.rootKey) return CollectorStatus::NothingOpen;
    if (context.nameBuffer) {
        context.subkey = OpenKey(context.rootKey.get(), NameBuffer(context));
        context.currentKey = context.subkey.get();
    }
    if (!context.currentKey ||
        RegQueryInfoKeyA(context.currentKey, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, &context.longestValueData, nullptr,
                         nullptr) != ERROR_SUCCESS) {
        RegCloseCurItem(context);
        return CollectorStatus::SystemFailure;
    }
    if (context.longestValueData > 0) {
        context.valueBuffer = AllocateZeroed(ValueCapacity(context));
        if (!context.valueBuffer) {
            RegCloseCurItem(context);
            return CollectorStatus::AllocationFailure;
        }
    }
    return CollectorStatus::Success;
}

CollectorStatus RegReadValue(RegContext& context, const char* name, std::string& text) {
    if (!name || !context.valueBuffer) return CollectorStatus::InvalidArgument;
    text.clear();

    DWORD type = REG_NONE;
    DWORD size = ValueCapacity(context);
    if (RegQueryValueExA(context.currentKey, Utf8ToAnsi(name).c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(context.valueBuffer.get()),
                         &size) != ERROR_SUCCESS) {
        return CollectorStatus::SystemFailure;
    }

    std::string_view data(context.valueBuffer.get(), size);
    if (type != REG_MULTI_SZ) {
        text = AnsiToUtf8(TakeEntry(data));
        return CollectorStatus::Success;
    }
    for (auto entry = TakeEntry(data); !entry.empty(); entry = TakeEntry(data)) {
        text += AnsiToUtf8(entry) + ' ';
    }
    return CollectorStatus::Success;
}

CollectorStatus RegCloseCurItem(RegContext& context) {
    context.valueBuffer.reset();
    context.subkey.reset();
    context.currentKey = nullptr;
    return CollectorStatus::Success;
}

CollectorStatus RegListSubkeys(RegContext& context, std::vector<std::string>& names) {
    for (DWORD index = 0; index < context.subkeyCount; ++index) {
        wchar_t name[MAX_PATH];
        if (!ReadSubkeyName(context, index, name, MAX_PATH)) {
            return CollectorStatus::SystemFailure;
        }
        names.push_back(WideToUtf8(name));
    }
    return CollectorStatus::Success;
}

CollectorStatus RegClose(RegContext& context) {
    context.nameBuffer.reset();
    context.subkey.reset();
    context.rootKey.reset();
    context.currentKey = nullptr;
    return CollectorStatus::Success;
}

}  // namespace Hox
