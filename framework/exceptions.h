// The exceptions that cross between a module and its host. The classes are wholly inline, so each
// side has its own copy and the runtime matches them by name: renaming one breaks hosts.
//
// A host must finish with a module's exceptions before it frees the DLL, or it crashes: their code
// is the DLL's.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Hox {

inline constexpr std::int32_t kGeneralErrorCode = 1;
inline constexpr std::int32_t kFrameworkErrorCode = 100;
inline constexpr std::int32_t kInvalidArgumentCode = 400;
inline constexpr std::int32_t kJsonErrorCode = 600;
inline constexpr std::int32_t kProviderErrorCode = 50000;

class HoxException : public std::runtime_error {
public:
    HoxException(const std::string& message, std::int32_t code)
        : std::runtime_error(message), code_(code) {}

    std::int32_t GetCode() const noexcept { return code_; }

private:
    std::int32_t code_;
};

class FrameworkException : public HoxException {
public:
    using HoxException::HoxException;
};

class ProviderException : public HoxException {
public:
    using HoxException::HoxException;
};

class InvalidArgumentException : public FrameworkException {
public:
    using FrameworkException::FrameworkException;
};

class JsonException : public FrameworkException {
public:
    using FrameworkException::FrameworkException;
};

// Only a host raises the remaining four.

class ProviderNotFoundException : public FrameworkException {
public:
    using FrameworkException::FrameworkException;
};

class AccessDeniedException : public FrameworkException {
public:
    using FrameworkException::FrameworkException;
};

class TimeoutException : public FrameworkException {
public:
    using FrameworkException::FrameworkException;
};

class LimitExceededException : public FrameworkException {
public:
    using FrameworkException::FrameworkException;
};

}  // namespace Hox
