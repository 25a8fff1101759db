// Walks the subkeys of one registry key, in the 64-bit view. Names and texts are UTF-8.
//
//     RegInit; for each index while RegEnumItem succeeds:
//         RegOpenCurItem; RegReadValue...; RegCloseCurItem
//     RegClose
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/unique_handle.h"
#include "providers/common/collector_status.h"
#include "providers/platform/os_wrappers.h"

namespace Hox {

using RegKey = UniqueHandle<HKEY, RegCloseKey>;

// Closes what it still holds when it is destroyed.
struct RegContext {
    RegKey rootKey;
    RegKey subkey;
    HKEY currentKey = nullptr;  // The root key, the subkey or none.
    DWORD valueCount = 0;
    DWORD subkeyCount = 0;
    OsBuffer valueBuffer;
    OsBuffer nameBuffer;  // The last enumerated name, in UTF-16: the code page may not spell it.
    DWORD longestSubkeyName = 0;
    DWORD longestValueName = 0;
    DWORD longestValueData = 0;
};

RegContext& RegContextInit(RegContext& context);
void RegContextFree(RegContext& context);

CollectorStatus RegInit(RegContext& context, HKEY hive, const char* path);

// Anything but Success is the end of the subkeys.
CollectorStatus RegEnumItem(RegContext& context, DWORD index);

// The name that RegEnumItem just found.
std::string RegCurItemName(const RegContext& context);

CollectorStatus RegOpenCurItem(RegContext& context);

// A list of texts reads as each entry followed by a blank. A missing value empties the text, but
// InvalidArgument (the item has no value data at all) leaves it as it was.
CollectorStatus RegReadValue(RegContext& context, const char* name, std::string& text);

CollectorStatus RegCloseCurItem(RegContext& context);

// Appends the names.
CollectorStatus RegListSubkeys(RegContext& context, std::vector<std::string>& names);

CollectorStatus RegClose(RegContext& context);

}  // namespace Hox
