#include "framework/schemas/json_validator.h"

#include <mutex>

#include <valijson/adapters/nlohmann_json_adapter.hpp>
#include <valijson/schema.hpp>
#include <valijson/schema_parser.hpp>
#include <valijson/validator.hpp>

#include "framework/exceptions.h"
#include "framework/json_helpers.h"
#include "framework/schemas/schema_registry.h"

namespace Hox {
namespace {

using nlohmann::json;
using valijson::adapters::NlohmannJsonAdapter;

std::string DescribeFailure(const json& instance, valijson::ValidationResults& results) {
    // The first error is the innermost. The schema `false` fails without one.
    valijson::ValidationResults::Error error{{"<root>"}, "Value does not satisfy the schema."};
    results.popError(error);

    // The context is "<root>", then an unescaped "[token]" for each step.
    json::json_pointer pointer;
    for (std::size_t i = 1; i < error.context.size(); ++i) {
        pointer /= error.context[i].substr(1, error.context[i].size() - 2);
    }
    return "At " + pointer.to_string() + " of " + DumpReplacing(instance.at(pointer)) + " - " +
           error.description + "\n";
}

void Check(valijson::Validator& validator, const json& schema, const json& instance) {
    valijson::ValidationResults results;
    try {
        valijson::Schema compiled;
        valijson::SchemaParser(valijson::SchemaParser::kDraft7)
            .populateSchema(NlohmannJsonAdapter(schema), compiled);
        if (validator.validate(compiled, NlohmannJsonAdapter(instance), &results)) return;
    } catch (const std::runtime_error& error) {
        // The library refuses a schema this way, and a bad pattern only once it is used.
        throw std::invalid_argument(error.what());
    }
    throw std::invalid_argument(DescribeFailure(instance, results));
}

}  // namespace

void ValidateInstance(const json& schema, const json& instance) {
    static std::mutex mutex;
    static valijson::Validator validator;
    const std::lock_guard lock(mutex);
    Check(validator, schema, instance);
}

void RaiseValidationFailure(const std::string& reason) {
    throw JsonException("Failed to validate against JSON schema: " + reason, kJsonErrorCode);
}

void JsonValidator::Validate(const ContainerDocument& document) const {
    ValidateInstance(ContainerSchema, document);

    const auto type = document.at("schema_type").get<std::string>();
    const auto revisions = SchemaRegistry.find(type);
    if (revisions == SchemaRegistry.end()) {
        throw JsonException("Invalid JSON schema: " + type + " schema_type is missing or invalid",
                            kJsonErrorCode);
    }
    const auto schema = revisions->second.find(document.at("schema_revision").get<std::int32_t>());
    if (schema == revisions->second.end()) {
        // Hosts may match on the doubled blank.
        throw JsonException(
            "Invalid JSON schema: " + type + " schema_revision is missing  or invalid",
            kJsonErrorCode);
    }

    try {
        valijson::Validator validator;
        const json& body = document.at("body");
        Check(validator, schema->second, body);
        if (type == "platform_config") Check(validator, NamespaceNodeSchema, body.at("namespace"));
    } catch (const std::invalid_argument& error) {
        RaiseValidationFailure(error.what());
    }
}

}  // namespace Hox
