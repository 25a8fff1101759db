#pragma once

#include <functional>

namespace Hox {

// Runs the work on a thread that nobody waits for, and keeps the module loaded until it is done.
// The work must not raise.
void RunInBackground(std::function<void()> work);

}  // namespace Hox
