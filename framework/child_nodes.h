#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "framework/framework_interface.h"

namespace Hox {

// Has the host create the configuration's "children", all at once, and waits for every one. A child
// that fails with a HoxException is reported to the host. LimitExceededException and exceptions of
// other families are raised; of several, the earliest child's.
void CreateChildNodes(IFramework* framework, const nlohmann::json& config);

// Sends a NodeException notice, unless the framework is null.
void ReportNodeException(IFramework* framework, std::string node, std::string message);

}  // namespace Hox
