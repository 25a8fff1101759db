#include "framework/schemas/json_validator.h"

#include "tests/framework/scripted_provider.h"

namespace Hox::Test {
namespace {

void Validate(const char* type, int revision, const std::string& body) {
    JsonValidator().Validate(
        {{"schema_type", type}, {"schema_revision", revision}, {"body", json::parse(body)}});
}

TEST(ValidateInstance, FailureNamesThePointerAndTheValue) {
    const json schema = R"({"additionalProperties": {"items": {"type": "integer"}}})"_json;
    EXPECT_RAISES(ValidateInstance(schema, R"({"a/[b]~": [1, {"x": 2}]})"_json),
                  "std::invalid_argument: At /a~1[b]~0/1 of {\"x\":2} - Value type not permitted "
                  "by 'type' constraint.\n");
    EXPECT_RAISES(ValidateInstance(schema, {{"k", {"a\xFF"}}}),
                  StartsWith("std::invalid_argument: At /k/0 of \"a\uFFFD\" - "));
    EXPECT_RAISES(ValidateInstance(false, 1), StartsWith("std::invalid_argument: At  of 1 - "));
}

TEST(ValidateInstance, UnusableSchemaIsAnInvalidArgument) {
    for (const char* schema : {R"({"type": "colour"})", R"({"$ref": "#/nowhere"})",
                               R"({"$ref": "http://example.com/s"})", R"({"pattern": "("})"}) {
        EXPECT_THROW(ValidateInstance(json::parse(schema), "text"), std::invalid_argument)
            << schema;
    }
}

TEST(JsonValidator, EnvelopeTypeAndRevisionEachHaveTheirOwnError) {
    EXPECT_RAISES(Validate("provider_config", 1, "{}"), StartsWith("std::invalid_argument: At"));
    EXPECT_THROW(JsonValidator().Validate(R"({"schema_type": "provider_config", "more": 1,
                     "schema_revision": 1, "body": {"init": {}}})"_json),
                 std::invalid_argument);
    EXPECT_RAISES(Validate("provider_packages", 1, R"({"a": 1})"),
                  "Hox::JsonException 600: Invalid JSON schema: provider_packages schema_type is "
                  "missing or invalid");
    EXPECT_RAISES(Validate("provider_manifest", 4, R"({"a": 1})"),
                  "Hox::JsonException 600: Invalid JSON schema: provider_manifest schema_revision "
                  "is missing  or invalid");
}

TEST(JsonValidator, BodiesAreCheckedAgainstTheSchemaOfTheirType) {
    const auto manifest = [](const std::string& version) {
        return R"({"P": {"unique_id": "1", "version": ")" + version + R"("}})";
    };
    const auto platform = [](const std::string& grandchild) {
        return R"({"modules": [], "namespace": {"name": "a", "class": "A", "children": [
                     {"name": "b", "class": "B", "children": [)" +
               grandchild + "]}]}}";
    };
    const struct {
        const char* type;
        int revision;
        std::string good, bad;
    } cases[] = {
        {"provider_manifest", 5, manifest("0.1"), manifest("01.0")},
        {"provider_manifest", 5, manifest("65535.0.1"), manifest("65536")},
        {"provider_manifest", 5, manifest("1.2.3"), manifest("1.2.3.4")},
        {"provider_manifest", 5, manifest("1"), R"({"P": {"version": "1"}})"},
        {"platform_config", 4, platform(R"({"name": "c", "class": "C", "more": 1})"),
         platform(R"({"name": "c"})")},
        {"provider_config", 1, R"({"local_providers": ["a"]})", R"({"local_providers": [1]})"},
        {"provider_catalog", 1, R"({"provider_packages": []})", R"({"packages": []})"},
        {"get_properties", 1, R"({"properties_type": ["catalog"]})",
         R"({"properties_type": ["other"]})"},
        {"provider_capabilities", 1,
         R"({"PropertyCapabilities": {"T": {"SamplingIntervalMin": null}}})",
         R"({"PropertyCapabilities": {"T": {"SamplingIntervalMin": 1.5}}})"},
        {"event_settings", 1,
         R"({"TriggerThreshold": {"SamplingInterval": 1, "LowerThreshold": 0.5}})",
         R"({"TriggerThreshold": {"SamplingInterval": 1}})"},
        {"framework_event_settings", 1, R"({"NodeStatusEventPaths": ["a"]})",
         R"({"NodeStatusEventPaths": []})"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.bad);
        EXPECT_RAISES(Validate(row.type, row.revision, row.good), kNoFailure);
        EXPECT_RAISES(Validate(row.type, row.revision, row.bad), StartsWith(kSchemaFailure + "At"));
    }
}

}  // namespace
}  // namespace Hox::Test
