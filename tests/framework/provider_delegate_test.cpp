#include "framework/generic_events.h"
#include "tests/framework/scripted_provider.h"

namespace Hox::Test {
namespace {

TEST(ProviderDelegate, AnnouncesSuppliedSchemasInOrderAndFillsInTheRest) {
    RecordingFramework framework;
    ProviderDelegate delegate(&framework, kSchemas, "null", "[]");

    const auto notice = [](const std::string& kind) {
        return R"({"NamespaceChanged":{"ProviderSchemaChanged":{"instance":"Node1","schema_type":")" +
               kind + R"("}}})";
    };
    EXPECT_THAT(framework.Notices(),
                ElementsAre(notice("DATA"), notice("COMMAND"), notice("RESULT")));
    EXPECT_EQ(delegate.GetConfig(), R"({"init": {}})"_json);
    EXPECT_EQ(delegate.GetSchemaForKind(SchemaKind::Init).at("additionalProperties"), false);
    EXPECT_TRUE(delegate.GetSchemaForKind(SchemaKind{9}).is_null());
    EXPECT_RAISES(delegate.ExecuteCommand("", "{}"),
                  kProviderFailure + "Unsupported method by provider:  :: ExecuteCommand");
}

TEST(ProviderDelegate, BadConstructionArgumentsGetTheirErrors) {
    const struct {
        std::string config, capabilities, failure;
    } cases[] = {
        {"", "{}", kParseError},
        {"{}", "{", kParseError},
        {"[]", "{}", kNotAnObject},
        {R"({"init": {"a": 1}})", "{}", kSchemaFailure + "Provider init for Node1 : At  of "},
        {R"({"init": null})", "{}", kSchemaFailure + "Provider init for Node1 : At  of null"},
        {"{}", R"({"body": {"a": 1}})", "std::invalid_argument: At "},
        {"{}", Capabilities(R"({"A": {"Colour": 1}})"),
         kSchemaFailure + "Provider capabilities for Node1 : Failed to validate against JSON " +
             "schema: At /PropertyCapabilities/A of "},
    };
    RecordingFramework framework;
    for (const auto& row : cases) {
        EXPECT_RAISES(ProviderDelegate(&framework, kSchemas, row.config, row.capabilities),
                      StartsWith(row.failure));
    }
    EXPECT_RAISES(ProviderDelegate(nullptr, kSchemas, "{}", "{}"),
                  kProviderFailure + "Framework pointer is null");
    EXPECT_RAISES(ProviderDelegate(nullptr, kSchemas, "", "{}"), StartsWith(kParseError));
}

TEST(ProviderDelegate, UnusableSchemaIsNamedAndNotAnnounced) {
    RecordingFramework framework;
    const auto install = [&](SchemaKind kind) { ScriptedProvider(framework, {{kind, ""}}); };
    const auto failure = [](const std::string& kind) {
        return StartsWith("Hox::InvalidArgumentException 400: Invalid schema  : " + kind +
                          " : when updating schema for provider Node1 : " + kParseError);
    };
    EXPECT_RAISES(install(SchemaKind::Data), failure("DATA"));
    EXPECT_RAISES(install(SchemaKind{9}), failure("NONE"));
    EXPECT_THAT(framework.Notices(), IsEmpty());
}

TEST(GenericEvents, AreAddedForTheDataPropertiesThatHaveNoEvent) {
    const json data = R"({"properties": {"C": {}, "B": {"type": "number"}, "A": {}}})"_json;
    const auto [schema, names] =
        BuildGenericEventSchema(data, R"({"properties": {"A": {"type": "null"}}})"_json);

    EXPECT_THAT(names, ElementsAre("B", "C"));
    EXPECT_EQ(schema["properties"]["A"], R"({"type": "null"})"_json);
    EXPECT_EQ(schema["properties"]["B"], R"({
        "type": "object", "required": ["TriggerType", "CurrentValue"],
        "additionalProperties": false,
        "properties": {"TriggerType": {"type": "string", "enum": ["Sampling"]},
                       "CurrentValue": {"type": "number"},
                       "CurrentTime": {"type": "integer", "format": "time-stamp"}}})"_json);
    EXPECT_TRUE(BuildGenericEventSchema(R"({"type": "array"})"_json, nullptr).first.is_null());
}

TEST(GenericEvents, CapabilityRecordsAreCompletedWithoutChangingWhatIsGiven) {
    const json events = R"({"properties": {"A": {}, "B": {}}})"_json;
    json expected = R"({"SamplingIntervalMin": 1000, "SamplingIntervalMax": null,
        "UpperThresholdMin": null, "UpperThresholdMax": null, "LowerThresholdMin": null,
        "LowerThresholdMax": null, "RelativeThresholdMin": null, "RelativeThresholdMax": null,
        "Roles": ["Public", "Elevated"]})"_json;
    const json records = CompleteCapabilities(
        events, json::parse(Capabilities(
                    R"({"B": {"SamplingIntervalMin": null}})")))["body"]["PropertyCapabilities"];

    EXPECT_EQ(records["A"], expected);
    expected["SamplingIntervalMin"] = nullptr;
    EXPECT_EQ(records["B"], expected);
    EXPECT_RAISES(CompleteCapabilities(events, json::parse(Capabilities(R"({"A": 1})"))),
                  StartsWith(kNotAnObject));
}

}  // namespace
}  // namespace Hox::Test
