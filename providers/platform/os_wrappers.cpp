#include "providers/platform/os_wrappers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Hox {

void os_free(void* block) {
    std::free(block);
}

OsBuffer AllocateZeroed(std::size_t size) {
    OsBuffer buffer{static_cast<char*>(std::malloc(size))};
    os_memset(buffer.get(), size, 0, size);
    return buffer;
}

CollectorStatus os_memset(void* destination, std::size_t size, int value, std::size_t count) {
    if (!destination) return CollectorStatus::NothingOpen;
    if (size > INT64_MAX) return CollectorStatus::InvalidArgument;
    std::memset(destination, value, std::min(count, size));
    return count > size ? CollectorStatus::InvalidArgument : CollectorStatus::Success;
}

int os_vsprintf(char* buffer, std::uint32_t size, const char* format, std::va_list arguments) {
    const int length = std::vsnprintf(buffer, size, format, arguments);
    return length >= 0 && static_cast<std::uint32_t>(length) < size ? length : -1;
}

int os_sprintf(char* buffer, std::uint32_t size, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const int length = os_vsprintf(buffer, size, format, arguments);
    va_end(arguments);
    return length;
}

std::size_t os_strlen(const char* text) {
    return std::strlen(text);
}

char* os_strncpy(char* destination, const char* source, std::uint32_t n) {
    if (!destination || !source) return destination;
    std::size_t length = 0;
    while (length < n && source[length] != '\0') ++length;
    std::memmove(destination, source, length);
    destination[length] = '\0';
    return destination;
}

}  // namespace Hox
