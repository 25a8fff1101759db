#pragma once

#include <string>
#include <string_view>

namespace Hox {

enum class CollectorStatus {
    Success = 1,
    InvalidArgument = 2,
    AllocationFailure = 3,
    NothingOpen = 4,
    SystemFailure = 5,
    NothingFound = 18,
};

// Stands for a blocked or unavailable value in a record.
inline constexpr char kNotAvailable[] = "NA";

inline bool IsAvailable(std::string_view value) {
    return !value.empty() && value != kNotAvailable;
}

inline std::string OrNotAvailable(std::string value) {
    return value.empty() ? kNotAvailable : std::move(value);
}

}  // namespace Hox
