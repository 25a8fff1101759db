#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "framework/exceptions.h"

namespace Hox::Test {

inline const std::string kNoFailure = "nothing raised";

inline std::string ClassName(const std::exception& error) {
    char* demangled = abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, nullptr);
    const std::string name = demangled;
    std::free(demangled);
    return name;
}

// What the action raises, as "<class> <code>: <message>" or "<class>: <message>". Errors of the
// JSON library give their message alone, which starts with their class and number.
template <typename Action>
std::string Failure(Action action) {
    try {
        action();
        return kNoFailure;
    } catch (const HoxException& error) {
        return ClassName(error) + " " + std::to_string(error.GetCode()) + ": " + error.what();
    } catch (const nlohmann::json::exception& error) {
        return error.what();
    } catch (const std::exception& error) {
        return ClassName(error) + ": " + error.what();
    } catch (...) {
        return "a foreign exception";
    }
}

inline const std::string kInvalidPath = "Hox::InvalidArgumentException 400: Invalid path: ";
inline const std::string kSchemaFailure =
    "Hox::JsonException 600: Failed to validate against JSON schema: ";
inline const std::string kProviderFailure = "Hox::ProviderException 50000: ";
inline const std::string kParseError = "[json.exception.parse_error.101]";
inline const std::string kWrongType = "[json.exception.type_error.302]";
inline const std::string kNotAnObject = "[json.exception.type_error.305]";

}  // namespace Hox::Test

#define EXPECT_RAISES(statement, matcher) \
    EXPECT_THAT(::Hox::Test::Failure([&] { statement; }), matcher)
