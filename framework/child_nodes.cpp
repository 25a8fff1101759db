#include "framework/child_nodes.h"

#include <future>
#include <vector>

#include "framework/exceptions.h"
#include "framework/json_helpers.h"
#include "framework/rethrow_typed.h"

namespace Hox {
namespace {

using nlohmann::json;

void CreateChildTask(IFramework* framework, const std::string& providerClass,
                     const std::string& name, const json& entry) {
    try {
        framework->CreateChildNode(providerClass, name, entry.dump());
    } catch (const LimitExceededException& error) {
        throw LimitExceededException(error);
    } catch (const HoxException&) {
        ReportNodeException(framework, providerClass, "Failed to create child instance");
    }
}

}  // namespace

void CreateChildNodes(IFramework* framework, const json& config) {
    // Each future waits for its task when it is destroyed, so none outlives an exception.
    std::vector<std::future<void>> tasks;
    for (json entry : MemberOrNull(config, "children")) {
        const auto name = entry["name"].get<std::string>();
        const auto providerClass = entry["class"].get<std::string>();
        tasks.push_back(std::async(std::launch::async, CreateChildTask, framework, providerClass,
                                   name, std::move(entry)));
    }
    try {
        for (auto& task : tasks) task.get();
    } catch (...) {
        RethrowTyped();
    }
}

void ReportNodeException(IFramework* framework, std::string node, std::string message) {
    if (!framework) return;
    json notice;
    notice["NodeException"] = {{"Node", std::move(node)}, {"Exception", std::move(message)}};
    framework->SendEvent(notice.dump(), kFrameworkNotice);
}

}  // namespace Hox
