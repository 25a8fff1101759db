#include "providers/platform/os_wrappers.h"

#include <gmock/gmock.h>

namespace Hox::Test {
namespace {

TEST(OsWrappers, NeverWritePastTheirBounds) {
    char text[] = "......";
    EXPECT_EQ(os_memset(text, 3, 0x100 + 'a', 2), CollectorStatus{1});
    EXPECT_STREQ(text, "aa....");
    EXPECT_EQ(os_memset(text, 3, 'b', SIZE_MAX), CollectorStatus{2});
    EXPECT_EQ(os_memset(text, SIZE_MAX, 'c', 1), CollectorStatus{2});
    EXPECT_EQ(os_memset(nullptr, 3, 'c', 1), CollectorStatus{4});
    EXPECT_STREQ(text, "bbb...");

    EXPECT_EQ(os_sprintf(text, 4, "%d", 123), 3);
    EXPECT_EQ(os_sprintf(text, 4, "%d", 4567), -1);
    EXPECT_STREQ(text, "456");

    EXPECT_STREQ(os_strncpy(text, "abcdef", 3), "abc");
    EXPECT_STREQ(os_strncpy(text, text + 1, 6), "bc");
    EXPECT_STREQ(os_strncpy(text, nullptr, 1), "bc");
    EXPECT_STREQ(os_strncpy(text, "x", 0), "");
}

}  // namespace
}  // namespace Hox::Test
