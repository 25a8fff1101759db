#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace Hox {

using Bytes = std::span<const std::uint8_t>;

// None when the number doesn't lie wholly inside the bytes.
template <typename Number>
std::optional<Number> ReadLittleEndian(Bytes bytes, std::size_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < sizeof(Number)) return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = sizeof(Number); i-- > 0;) value = value << 8 | bytes[offset + i];
    return static_cast<Number>(value);
}

}  // namespace Hox
