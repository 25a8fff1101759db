#include "providers/common/inventory_provider.h"

#include <atomic>
#include <optional>

#include "providers/common/json_writing.h"
#include "tests/framework/scripted_provider.h"
#include "tests/support/commands.h"
#include "tests/support/mixed_load.h"

namespace Hox::Test {
namespace {

using Outcome = CollectionResult::Outcome;

class InventoryProviderTest : public testing::Test {
protected:
    template <typename Provider = InventoryProvider>
    ProviderPtr Create(ErrorPolicy policy = ErrorPolicy::ReportEveryPiece) {
        collections = 0;
        const ProviderProfile profile = {
            .dataSchema = R"({"properties": {"A": {}, "B": {}}})",
            .resultSchema = "{}",
            .collect =
                [](const ProviderFilter& filter, json& target) {
                    ++collections;
                    return collect(filter, target);
                },
            .successText = "done",
            .errorPolicy = policy,
        };
        return Wrap(new Provider(&framework, "{}", profile));
    }

    static CollectionResult CollectTwoFields(const ProviderFilter& filter, json& target) {
        for (const char* key : {"A", "B"}) {
            SetStringOrNull(target[key], filter.UnlessBlocked(key, [&] { return key; }));
        }
        return {};
    }

    static inline std::function<CollectionResult(const ProviderFilter&, json&)> collect;
    static inline std::atomic<int> collections;
    RecordingFramework framework;
};

TEST_F(InventoryProviderTest, AnswerAndStatusFollowTheOutcomeAndThePolicy) {
    const std::string emptyData = R"({"result":{"_data":[]}})";
    const std::string success = InfoItem("done");
    const std::string first = ErrorItem("100%s of a long piece");
    const char* errors = "100%s of a long piece;B;";
    const struct {
        ErrorPolicy policy;
        CollectionResult result;
        std::string answerOrFailure;
        Texts status;
    } cases[] = {
        {ErrorPolicy::ReportFirstAndRaise, {Outcome::Succeeded, ""}, emptyData, {success}},
        {ErrorPolicy::ReportFirstAndRaise, {Outcome::Failed, ""}, "{}", {}},
        {ErrorPolicy::ReportFirstAndRaise,
         {Outcome::Succeeded, errors},
         "Hox::HoxException 1: 100%s of a long piece",
         {first}},
        {ErrorPolicy::ReportEveryPiece,
         {Outcome::Succeeded, errors},
         emptyData,
         {success, first, ErrorItem("B")}},
        {ErrorPolicy::ReportEveryPiece,
         {Outcome::FailedWithData, "B;"},
         emptyData,
         {ErrorItem("B")}},
        {ErrorPolicy::ReportEveryPiece, {Outcome::Failed, "B;"}, "{}", {ErrorItem("B")}},
    };
    for (const auto& row : cases) {
        collect = [&](auto&...) { return row.result; };
        const ProviderPtr provider = Create(row.policy);
        for (int repeat = 0; repeat < 2; ++repeat) {
            std::string answer;
            const std::string failure =
                Failure([&] { answer = provider->ExecuteCommand("", kCollectCommand); });
            EXPECT_EQ(failure == kNoFailure ? answer : failure, row.answerOrFailure);
            EXPECT_EQ(Status(*provider), row.status);
        }
    }
}

TEST_F(InventoryProviderTest, CommandThatRaisesOrIsUnknownReportsNothing) {
    collect = [](auto&...) -> CollectionResult { throw std::range_error("odd"); };
    const ProviderPtr provider = Create();
    EXPECT_RAISES(Collect(*provider), "std::range_error: odd");
    EXPECT_EQ(provider->ExecuteCommand("", R"({"command": "Status"})"), "{}");
    EXPECT_EQ(provider->ExecuteCommand("", kStatusCommand), R"({"result":{"_status":[]}})");
}

TEST_F(InventoryProviderTest, FilterComesFromEachCommandsOwnParameters) {
    collect = [](const ProviderFilter& filter, json& target) {
        target = {filter.IsBlocked("A"), MatchesManufacturerFilter(filter, "Acme")};
        return CollectionResult();
    };
    const ProviderPtr provider = Create();
    const std::pair<std::string, const char*> cases[] = {
        {R"({"blocked": {"properties": ["A"]}, "manufacturer.collect": ["x"]})", "[true,false]"},
        {R"({"blocked": {"properties": ["a"]}, "manufactuter.collect": ["x"]})", "[false,true]"},
        {R"({"blocked": {}, "manufacturer.collect": "x"})", "[false,true]"},
    };
    for (const auto& [parameters, seen] : cases) {
        EXPECT_THAT(provider->ExecuteCommand(
                        "", R"({"command": "collect_data", "parameters": )" + parameters + "}"),
                    HasSubstr(seen));
    }
}

TEST_F(InventoryProviderTest, StrayByteCostsNoAnswer) {
    collect = [](const ProviderFilter&, json& target) {
        target["A"] = "a\xFF";
        return CollectionResult{Outcome::Succeeded, "\xFE;"};
    };
    const ProviderPtr provider = Create();
    EXPECT_EQ(Collect(*provider)["A"], "a\uFFFD");
    EXPECT_EQ(Status(*provider).back(), ErrorItem("\uFFFD"));
    EXPECT_EQ(provider->GetData(""), "{\"A\":\"a\uFFFD\"}");
}

TEST_F(InventoryProviderTest, DocumentIsCollectedSilentlyUntilItIsNotNull) {
    collect = [](const ProviderFilter&, json& target) {
        if (collections == 1) throw 42;
        if (collections > 2) target["A"] = collections.load();
        return CollectionResult{Outcome::Succeeded, "error;"};
    };
    const ProviderPtr provider = Create();
    for (const char* document : {"null", "null", R"({"A":3})", R"({"A":3})"}) {
        EXPECT_EQ(provider->GetData(""), document);
    }
    EXPECT_THAT(Status(*provider), IsEmpty());
    EXPECT_EQ(Collect(*provider)["A"], 4);
    EXPECT_EQ(provider->GetData("A"), "3");
}

TEST_F(InventoryProviderTest, PartlyWrittenDocumentIsEmptiedAndStaysSo) {
    collect = [](const ProviderFilter&, json& target) -> CollectionResult {
        target.push_back(1);
        throw std::bad_alloc();
    };
    const ProviderPtr provider = Create();
    EXPECT_EQ(provider->GetData(""), "[]");
    EXPECT_EQ(provider->GetData(""), "[]");
    EXPECT_EQ(collections, 1);
}

TEST_F(InventoryProviderTest, ThreadsThatArriveTogetherCollectOnce) {
    static std::optional<Counter> arrived;
    arrived.emplace();
    // Lingers between finding the document null and collecting it, until all eight have come.
    struct Lingering : InventoryProvider {
        using InventoryProvider::InventoryProvider;
        void CollectAndNotify(bool silent, const std::string& path) override {
            arrived->WaitFor(8);
            InventoryProvider::CollectAndNotify(silent, path);
        }
    };
    collect = CollectTwoFields;
    const ProviderPtr provider = Create<Lingering>();
    RunTogether(8, [&](int) {
        arrived->Increment();
        EXPECT_EQ(provider->GetData(""), R"({"A":"A","B":"B"})");
    });
    EXPECT_EQ(collections, 1);
}

TEST_F(InventoryProviderTest, EightThreadsMixingRequestsGetRightAnswers) {
    collect = CollectTwoFields;
    RunMixedLoad(Create(), framework, {{"A", "A"}, {"B", "B"}}, 200);
}

}  // namespace
}  // namespace Hox::Test
