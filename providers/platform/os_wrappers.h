// Bounded memory and string functions.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/unique_handle.h"
#include "providers/common/collector_status.h"

namespace Hox {

void os_free(void* block);

using OsBuffer = UniqueHandle<char*, os_free>;

// Null when there is no memory for it.
OsBuffer AllocateZeroed(std::size_t size);

// A count beyond the size fills the whole destination and is reported.
CollectorStatus os_memset(void* destination, std::size_t size, int value, std::size_t count);

// Always terminate the buffer. They return the length written, or -1 when the text was cut.
int os_vsprintf(char* buffer, std::uint32_t size, const char* format, std::va_list arguments);
int os_sprintf(char* buffer, std::uint32_t size, const char* format, ...);

// os_sprintf for a short text of numbers, each of which is passed as an int.
template <typename... Numbers>
std::string FormatNumbers(const char* format, Numbers... numbers) {
    char text[127];
    os_sprintf(text, sizeof text, format, static_cast<int>(numbers)...);
    return text;
}

std::size_t os_strlen(const char* text);

// Copies at most n bytes and then a terminator, so the destination must hold n + 1.
char* os_strncpy(char* destination, const char* source, std::uint32_t n);

}  // namespace Hox
