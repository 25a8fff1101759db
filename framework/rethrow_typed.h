#pragma once

namespace Hox {

// Raises a fresh copy of the exception being handled, narrowed to the nearest class that a host
// knows. Errors of the JSON library become a JsonException. Call it only from a catch handler.
[[noreturn]] void RethrowTyped();

}  // namespace Hox
