#include "framework/rethrow_typed.h"
#include "tests/framework/scripted_provider.h"

namespace Hox::Test {
namespace {

class ChildNodes : public testing::Test {
protected:
    void Create(const std::string& children) {
        auto* delegate = new ScriptedProvider(framework, {}, R"({"children": )" + children + "}");
        delegate->onDestroy = [this] { ++destroyed; };
        Wrap(delegate);
    }

    RecordingFramework framework;
    int destroyed = 0;
};

constexpr char kThreeChildren[] = R"([{"name": "1", "class": "c1"}, {"name": "2", "class": "c2"},
                                      {"name": "3", "class": "c3"}])";

TEST_F(ChildNodes, HostGetsClassNameAndTheWholeEntry) {
    std::vector<std::string> received;
    framework.onChild = [&](auto... texts) { received = {texts...}; };
    Create(R"({"key": {"name": "n", "class": "c", "init": {}}})");
    EXPECT_THAT(received, ElementsAre("c", "n", R"({"class":"c","init":{},"name":"n"})"));
}

TEST_F(ChildNodes, ChildThatTheHostRefusesIsReportedAndTheOthersAreCreatedAlongside) {
    Counter arrived;
    framework.onChild = [&](auto, const std::string& name, auto) {
        arrived.Increment();
        arrived.WaitFor(3);
        if (name == "2") throw AccessDeniedException("no", 5);
    };
    Create(kThreeChildren);
    EXPECT_THAT(
        framework.Notices(),
        ElementsAre(
            R"({"NodeException":{"Exception":"Failed to create child instance","Node":"c2"}})"));
}

TEST_F(ChildNodes, EarliestFatalFailureEndsTheConstructionOnceAllHaveFinished) {
    Counter finished;
    framework.onChild = [&](auto, const std::string& name, auto) {
        if (name == "2") finished.WaitFor(2);
        finished.Increment();
        if (name != "1") throw LimitExceededException("child " + name, 7);
    };
    EXPECT_RAISES(Create(kThreeChildren), "Hox::LimitExceededException 7: child 2");
    EXPECT_EQ(finished.Value(), 3);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ChildNodes, MalformedEntryRaisesTheLibrarysError) {
    framework.onChild = [](auto...) {};
    const std::pair<const char*, std::string> cases[] = {
        {"null", kNoFailure},
        {"[null]", kWrongType + " type must be string, but is null"},
        {R"([{"name": "a", "class": "b"}, {"name": "n", "class": 5}])",
         kWrongType + " type must be string, but is number"},
        {"true", kNotAnObject + " cannot use operator[] with a string argument with boolean"},
    };
    for (const auto& row : cases) EXPECT_RAISES(Create(row.first), row.second);
    EXPECT_RAISES(Wrap(nullptr),
                  "Hox::FrameworkException 100: Framework internal error: Null delegate");
}

template <typename Error>
std::string Retyped(Error error) {
    return Failure([&] {
        try {
            throw error;
        } catch (...) {
            RethrowTyped();
        }
    });
}

TEST_F(ChildNodes, ForeignExceptionOfTheHostIsRetyped) {
    framework.onChild = [](auto...) { throw std::out_of_range("m"); };
    EXPECT_RAISES(Create(kThreeChildren), "std::logic_error: m");
}

TEST(RethrowTyped, NarrowsToTheNearestKnownClass) {
    struct Unlisted : FrameworkException {
        using FrameworkException::FrameworkException;
    };
    EXPECT_EQ(Retyped(JsonException("m", 7)), "Hox::JsonException 7: m");
    EXPECT_EQ(Retyped(ProviderNotFoundException("m", 7)), "Hox::ProviderNotFoundException 7: m");
    EXPECT_EQ(Retyped(AccessDeniedException("m", 7)), "Hox::AccessDeniedException 7: m");
    EXPECT_EQ(Retyped(InvalidArgumentException("m", 7)), "Hox::InvalidArgumentException 7: m");
    EXPECT_EQ(Retyped(TimeoutException("m", 7)), "Hox::TimeoutException 7: m");
    EXPECT_EQ(Retyped(Unlisted("m", 7)), "Hox::FrameworkException 7: m");
    EXPECT_EQ(Retyped(ProviderException("m", 7)), "Hox::ProviderException 7: m");
    EXPECT_EQ(Retyped(HoxException("m", 7)), "Hox::HoxException 7: m");
    EXPECT_EQ(Retyped(json::other_error::create(501, "m", nullptr)),
              "Hox::JsonException 600: [json.exception.other_error.501] m");
    EXPECT_EQ(Retyped(std::range_error("m")), "std::runtime_error: m");
    EXPECT_THAT(Retyped(std::bad_alloc()), testing::EndsWith("PlainException: std::bad_alloc"));
    EXPECT_EQ(Retyped(42), "std::runtime_error: Unknown Exception");
}

}  // namespace
}  // namespace Hox::Test
