#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "providers/common/abstract_info_lib.h"
#include "tests/support/threads.h"

namespace Hox::Test {
namespace {

TEST(StatusReporter, HoldsEachDistinctItemOnceInTheOrderOfFirstReport) {
    StatusReporter reporter;
    AbstractInfoLib borrower(&reporter);
    borrower.AddStatusFormat(1, "%s-%d");
    borrower.AddStatusFormat(1, "ignored");

    const StatusItem* first = reporter.AddError(1, "a", 7);
    reporter.AddInfo(1, "a", 7);
    reporter.AddError(1, "b", 7);
    EXPECT_EQ(reporter.AddError(1, "a", 7), first);
    reporter.AddWarning(2, "unused");
    reporter.AddDebug(2);

    EXPECT_EQ(reporter.ToJson(), R"([
        {"code": 1, "type": "ERROR", "summary": "a-7"},
        {"code": 1, "type": "INFO", "summary": "a-7"},
        {"code": 1, "type": "ERROR", "summary": "b-7"},
        {"code": 2, "type": "WARNING", "summary": "__No_status_format_specified."},
        {"code": 2, "type": "DEBUG", "summary": "__No_status_format_specified."}])"_json);
    reporter.ClearItems();
    EXPECT_EQ(reporter.ToJson().dump(), "[]");
}

TEST(StatusReporter, ThreadsThatReportTogetherNeitherLoseNorRepeatAnItem) {
    const StatusFormat formats[] = {{1, "%d"}};
    StatusReporter reporter(formats);
    RunTogether(8, [&](int thread) {
        for (int number = 0; number < 100; ++number) reporter.AddError(1, number);
        reporter.AddInfo(1, thread);
    });
    EXPECT_EQ(reporter.ToJson().size(), 108u);
}

TEST(StatusReporter, SummariesAreNeverCut) {
    const StatusFormat formats[] = {{1, "%s"}};
    StatusReporter reporter(formats);
    for (const std::size_t length : {159, 160, 5000}) {
        const std::string text(length, '%');
        EXPECT_EQ(reporter.AddError(1, text.c_str())->GetSummary(), text);
    }
}

#ifndef _WIN32  // Relies on glibc refusing to convert a lone surrogate.
TEST(StatusReporter, FormatThatCannotBeAppliedIsSaidToBeInvalid) {
    const StatusFormat formats[] = {{1, "%ls"}};
    EXPECT_EQ(StatusReporter(formats).AddError(1, L"\xD800")->GetSummary(),
              "__Invalid_status_format_specified. ");
}
#endif

}  // namespace
}  // namespace Hox::Test
