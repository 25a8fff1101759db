// The framework's own schemas, parsed when the module is loaded.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/provider_interface.h"

namespace Hox {

extern const std::map<SchemaKind, std::string> SchemaKindNames;

// "NONE" for a kind that has no name.
std::string SchemaKindName(SchemaKind kind);

extern const nlohmann::json ContainerSchema;
extern const nlohmann::json NamespaceNodeSchema;
extern const nlohmann::json EmptyObjectSchema;

// The schemas of the framework documents' bodies, by schema_type and schema_revision.
extern const std::map<std::string, std::map<std::int32_t, nlohmann::json>> SchemaRegistry;

}  // namespace Hox
