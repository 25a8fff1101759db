// What the framework gets from Windows, for the native builds of the tests.
#include <future>
#include <mutex>
#include <vector>

#include "framework/background_work.h"
#include "framework/module_exports.h"

// Module identity is tested on the real DLL.
const char* GetDllProperties() {
    throw std::logic_error("A native test is not a module");
}

void Hox::RunInBackground(std::function<void()> work) {
    static std::mutex mutex;
    static std::vector<std::future<void>> awaitedAtExit;
    const std::lock_guard lock(mutex);
    awaitedAtExit.push_back(std::async(std::launch::async, std::move(work)));
}
