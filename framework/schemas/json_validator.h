// JSON Schema draft-07 checks. Any thread may call them.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Hox {

// A framework document: an object of schema_type, schema_revision and body.
using ContainerDocument = nlohmann::json;

// Raises std::invalid_argument for a schema that can't be used, and for a failed check, whose text
// is "At <pointer> of <value> - <reason>\n".
void ValidateInstance(const nlohmann::json& schema, const nlohmann::json& instance);

// Raises the JsonException by which a host learns of a failed check.
[[noreturn]] void RaiseValidationFailure(const std::string& reason);

class JsonValidator {
public:
    virtual ~JsonValidator() = default;

    // A bad envelope raises as ValidateInstance does; an unknown type or revision, or a bad body,
    // raises JsonException.
    void Validate(const ContainerDocument& document) const;
};

}  // namespace Hox
