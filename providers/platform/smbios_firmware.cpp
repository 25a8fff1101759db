// The half of BIOSInfoLib that asks Windows.
#include <windows.h>

#include <new>

#include "providers/platform/sized_query.h"
#include "providers/platform/smbios_table.h"

namespace Hox {
namespace {

constexpr DWORD kRawSmbiosProvider = 0x52534D42;  // 'RSMB'
constexpr std::size_t kRawHeaderSize = 8;

}  // namespace

int BIOSInfoLib::ReadTable(SmbiosRecordList& records) const {
    std::vector<std::uint8_t> table;
    if (const int failure = FetchRawTable(table)) return failure;
    return WalkStructures(table, records);
}

int BIOSInfoLib::FetchRawTable(std::vector<std::uint8_t>& table) const {
    const SizedReply reply = QuerySized([](char* buffer, DWORD size) {
        return GetSystemFirmwareTable(kRawSmbiosProvider, 0, buffer, size);
    });
    if (!reply || reply.written != reply.size || reply.size < kRawHeaderSize) return 1;
    try {
        table.assign(reply.data.get() + kRawHeaderSize, reply.data.get() + reply.size);
        return 0;
    } catch (const std::bad_alloc&) {
        return 1;
    }
}

}  // namespace Hox
