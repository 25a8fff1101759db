#include "framework/background_work.h"

#include <system_error>

#include "framework/module_identity.h"

namespace Hox {
namespace {

struct Task {
    ModuleHandle module;
    std::function<void()> work;
};

void CALLBACK RunTask(PTP_CALLBACK_INSTANCE instance, void* context) {
    const std::unique_ptr<Task> task{static_cast<Task*>(context)};
    task->work();
    // This may be the last reference, so it can only be dropped from outside the module's code.
    if (task->module) FreeLibraryWhenCallbackReturns(instance, task->module.release());
}

}  // namespace

void RunInBackground(std::function<void()> work) {
    auto task = std::make_unique<Task>(ReferenceThisModule(), std::move(work));
    if (!TrySubmitThreadpoolCallback(RunTask, task.get(), nullptr)) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
    }
    task.release();
}

}  // namespace Hox
