#pragma once

#include <cstdint>

#include "providers/platform/os_wrappers.h"

namespace Hox {

struct SizedReply {
    // NothingFound when there is no size, AllocationFailure, SystemFailure when the data is
    // refused.
    CollectorStatus status = CollectorStatus::NothingFound;
    OsBuffer data;              // The bytes, then a terminator of its own.
    std::uint32_t size = 0;     // What the first call returned.
    std::uint32_t written = 0;  // What the second call returned.

    explicit operator bool() const { return status == CollectorStatus::Success; }
};

// Asks query(nullptr, 0) for a size, then query(buffer, size) for the data. It returns 0 to fail.
template <typename Query>
SizedReply QuerySized(Query query) {
    SizedReply reply;
    reply.size = query(nullptr, 0);
    if (reply.size == 0) return reply;

    reply.data = AllocateZeroed(std::size_t{reply.size} + 1);
    if (!reply.data) {
        reply.status = CollectorStatus::AllocationFailure;
        return reply;
    }
    reply.written = query(reply.data.get(), reply.size);
    reply.status = reply.written ? CollectorStatus::Success : CollectorStatus::SystemFailure;
    return reply;
}

}  // namespace Hox
