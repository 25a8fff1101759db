#include "framework/schemas/schema_registry.h"

#include "framework/schemas/container.json.h"
#include "framework/schemas/empty_object.json.h"
#include "framework/schemas/event_settings.json.h"
#include "framework/schemas/framework_event_settings.json.h"
#include "framework/schemas/get_properties.json.h"
#include "framework/schemas/module_properties.json.h"
#include "framework/schemas/namespace_node.json.h"
#include "framework/schemas/platform_config.json.h"
#include "framework/schemas/provider_capabilities.json.h"
#include "framework/schemas/provider_catalog.json.h"
#include "framework/schemas/provider_config.json.h"
#include "framework/schemas/provider_manifest.json.h"

namespace Hox {

using nlohmann::json;

const std::map<SchemaKind, std::string> SchemaKindNames = {
    {SchemaKind::Data, "DATA"},     {SchemaKind::Event, "EVENT"}, {SchemaKind::Command, "COMMAND"},
    {SchemaKind::Result, "RESULT"}, {SchemaKind::Init, "INIT"},
};

std::string SchemaKindName(SchemaKind kind) {
    const auto name = SchemaKindNames.find(kind);
    return name == SchemaKindNames.end() ? "NONE" : name->second;
}

const json ContainerSchema = json::parse(kContainerSchema);
const json NamespaceNodeSchema = json::parse(kNamespaceNodeSchema);
const json EmptyObjectSchema = json::parse(kEmptyObjectSchema);

const std::map<std::string, std::map<std::int32_t, json>> SchemaRegistry = {
    {"provider_manifest", {{5, json::parse(kProviderManifestSchema)}}},
    {"platform_config", {{4, json::parse(kPlatformConfigSchema)}}},
    {"provider_config", {{1, json::parse(kProviderConfigSchema)}}},
    {"provider_catalog", {{1, json::parse(kProviderCatalogSchema)}}},
    {"module_properties", {{1, json::parse(kModulePropertiesSchema)}}},
    {"get_properties", {{1, json::parse(kGetPropertiesSchema)}}},
    {"provider_capabilities", {{1, json::parse(kProviderCapabilitiesSchema)}}},
    {"event_settings", {{1, json::parse(kEventSettingsSchema)}}},
    {"framework_event_settings", {{1, json::parse(kFrameworkEventSettingsSchema)}}},
};

}  // namespace Hox
