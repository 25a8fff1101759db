#include "tests/framework/scripted_provider.h"

namespace Hox::Test {
namespace {

using ProviderObject = ScriptedProviderTest;

TEST_F(ProviderObject, LastReleaseDestroysTheProvider) {
    bool destroyed = false;
    delegate->onDestroy = [&] { destroyed = true; };
    EXPECT_EQ(provider->AddRef(), 2u);
    EXPECT_EQ(provider->Release(), 1u);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(provider.release()->Release(), 0u);
    EXPECT_TRUE(destroyed);
}

TEST_F(ProviderObject, DottedPathsNameNodes) {
    *delegate->GetDataDocument() = R"({"a": [10, {"b": 11}], "": {"a": 12}, "x/~": 13})"_json;
    const std::pair<const char*, const char*> found[] = {{"a.0", "10"},        {"a.1.b", "11"},
                                                         {"a.0.", "10"},       {".a", "12"},
                                                         {".", R"({"a":12})"}, {"x~1~0", "13"}};
    for (const auto& [path, node] : found) EXPECT_EQ(provider->GetData(path), node) << path;

    for (const std::string path :
         {"/a", "b", "a.01", "a.-", "a.2", "a..0", "a.0.b", "x~2", "a.99999999999999999999999"}) {
        EXPECT_RAISES(provider->GetData(path), kInvalidPath + path);
    }
}

TEST_F(ProviderObject, PathIsResolvedBeforeTheRefreshAndTheDocumentCheckedAfterIt) {
    json next = R"({"A": "text"})"_json;
    delegate->onRefresh = [&](const std::string&) { *delegate->GetDataDocument() = next; };

    EXPECT_RAISES(provider->GetData("A"), kInvalidPath + "A");
    EXPECT_EQ(delegate->refreshes.Value(), 0);
    EXPECT_EQ(provider->GetData(""), R"({"A":"text"})");

    next = R"({"A": "text", "B": "no number"})"_json;
    EXPECT_RAISES(provider->GetData("A"), StartsWith(kSchemaFailure + "data: At /B of "));
    next = 0;
    EXPECT_RAISES(provider->GetData(""), StartsWith(kSchemaFailure + "data: At  of 0"));
    for (const char* unchecked : {"null", "[]"}) {
        next = json::parse(unchecked);
        EXPECT_EQ(provider->GetData(""), unchecked);
    }
}

TEST_F(ProviderObject, PathInfoListsTheMembersOfObjectsOnly) {
    *delegate->GetDataDocument() = R"({"b": 1.5, "a": "x", "c": [1], "d": {}})"_json;
    EXPECT_EQ(provider->GetPathInfo(""),
              R"([{"a":"string"},{"b":"number"},{"c":"array"},{"d":"object"}])");
    for (const char* path : {"a", "c", "d"}) EXPECT_EQ(provider->GetPathInfo(path), "null");
    EXPECT_EQ(delegate->refreshes.Value(), 0);
}

TEST_F(ProviderObject, SchemasAreAnsweredForTheEmptyPathOnly) {
    EXPECT_EQ(provider->GetSchema("", SchemaKind::Result), R"({"type":"object"})");
    EXPECT_EQ(provider->GetSchema("", SchemaKind{9}), "null");
    EXPECT_RAISES(provider->GetSchema("x", SchemaKind::Data), kProviderFailure + "Unknown path: x");
}

TEST_F(ProviderObject, CommandsAndAnswersAreCheckedAndTheAnswerIsPassedOnUnchanged) {
    int runs = 0;
    delegate->onCommand = [&](const std::string& command) {
        ++runs;
        return json::parse(command)["command"].get<std::string>();
    };
    EXPECT_RAISES(provider->ExecuteCommand("x", ""), kInvalidPath + "x");
    EXPECT_RAISES(provider->ExecuteCommand("", ""), StartsWith(kParseError));
    EXPECT_RAISES(provider->ExecuteCommand("", "{}"),
                  StartsWith(kSchemaFailure + "command: At  of {} - "));
    EXPECT_EQ(runs, 0);

    EXPECT_EQ(provider->ExecuteCommand("", R"({"command": "{ }"})"), "{ }");
    EXPECT_RAISES(provider->ExecuteCommand("", R"({"command": "7"})"),
                  StartsWith(kSchemaFailure + "result: At  of 7 - "));
    EXPECT_RAISES(provider->ExecuteCommand("", R"({"command": "{"})"), StartsWith(kParseError));
}

TEST_F(ProviderObject, ValuesAreCheckedOnACopyBeforeTheProviderSeesThem) {
    const json document = R"({"A": "a", "B": 1, "C": null})"_json;
    *delegate->GetDataDocument() = document;
    const auto check = [&](auto value, const std::string& fits, const std::string& misfits) {
        EXPECT_RAISES(provider->SetValue("", value), kInvalidPath + "<null>");
        EXPECT_RAISES(provider->SetValue("D", value), kInvalidPath + "D");
        EXPECT_RAISES(provider->SetValue(misfits, value),
                      StartsWith(kSchemaFailure + "data: At /" + misfits));
        EXPECT_RAISES(
            provider->SetValue(fits, value),
            kProviderFailure + "Unsupported method by provider: " + fits + " :: SetValue");
    };
    check("text", "A", "B");
    check(std::string("text"), "A", "B");
    check(1.5, "B", "A");
    check(std::int64_t{1}, "B", "A");
    check(true, "C", "B");
    EXPECT_EQ(*delegate->GetDataDocument(), document);
}

TEST_F(ProviderObject, DocumentIsCheckedAgainAfterTheProviderTookAValue) {
    struct Careless : ScriptedProvider {
        using ScriptedProvider::ScriptedProvider;
        using ScriptedProvider::SetValue;
        void SetValue(const std::string&, double value) override {
            (*GetDataDocument())["A"] = value;
        }
    };
    provider = Wrap(delegate = new Careless(framework));
    *delegate->GetDataDocument() = R"({"B": 1})"_json;
    EXPECT_RAISES(provider->SetValue("B", 2.5), StartsWith(kSchemaFailure + "data: At /A of 2.5"));
}

TEST_F(ProviderObject, OnlyEventsOfTheEventSchemaReachTheProvider) {
    provider = Wrap(delegate = new ScriptedProvider(framework, {{SchemaKind::Event, R"({
        "properties": {"x": {"properties": {"y": {"properties": {"z": {}}}}}, "b": true}})"}}));

    for (const std::string event : {"x", "x.y", "x.y.z"}) {
        provider->RegisterForEvent(event, nullptr, nullptr, "{}");
        provider->UnregisterForEvent(event);
        EXPECT_THAT(delegate->TakeLog(),
                    ElementsAre("register " + event, R"({"body":null})", "unregister " + event));
    }
    for (const char* event : {"", "y", "x.z", "x.y.q", "q.r.s"}) {
        EXPECT_RAISES(
            StartSampling(*provider, event),
            kProviderFailure +
                "Failed to register for event. Event is unknown in provider event schema");
        EXPECT_RAISES(provider->UnregisterForEvent(event),
                      kProviderFailure + "Failed to unregister for event.");
    }
    EXPECT_RAISES(StartSampling(*provider, "b.c"), StartsWith(kNotAnObject));
    EXPECT_THAT(delegate->TakeLog(), IsEmpty());
}

TEST_F(ProviderObject, PassThroughReachesTheProvider) {
    char arguments[] = "the host's";
    provider->PassThrough(arguments);
    EXPECT_THAT(delegate->TakeLog(), ElementsAre("the host's"));
}

TEST_F(ProviderObject, CallerBufferFormRunsTheOperationOnEveryTry) {
    int runs = 0;
    delegate->onCommand = [&](const std::string&) { return json{{"run", ++runs}}.dump(); };
    const auto execute = [&](char* buffer, std::uint32_t* size) {
        return provider->ExecuteCommandMarshaled("", R"({"command": 1})", buffer, size);
    };
    char buffer[16] = "untouched";
    std::uint32_t size = 9;

    EXPECT_EQ(execute(nullptr, &size), MarshalResult{2});
    EXPECT_EQ(execute(buffer, nullptr), MarshalResult{2});
    EXPECT_EQ(size, 9u);
    EXPECT_EQ(execute(buffer, &size), MarshalResult{3});
    EXPECT_EQ(size, 10u);
    EXPECT_STREQ(buffer, "untouched");
    EXPECT_EQ(execute(buffer, &size), MarshalResult{0});
    EXPECT_STREQ(buffer, R"({"run":2})");
}

TEST_F(ProviderObject, CallerBufferFormsGiveTheAnswersOfThePlainOnes) {
    *delegate->GetDataDocument() = R"({"C": {"d": 1}})"_json;
    char buffer[64];
    std::uint32_t size = sizeof buffer;
    provider->GetSchemaMarshaled("", SchemaKind::Result, buffer, &size);
    EXPECT_STREQ(buffer, R"({"type":"object"})");
    EXPECT_EQ(size, 18u);
    provider->GetPathInfoMarshaled("C", buffer, &size);
    EXPECT_STREQ(buffer, R"([{"d":"number"}])");
    provider->GetDataMarshaled("C", buffer, &size);
    EXPECT_STREQ(buffer, R"({"d":1})");
}

}  // namespace
}  // namespace Hox::Test
