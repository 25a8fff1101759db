#include "providers/os/os_decoders.h"

#include <gmock/gmock.h>

namespace Hox::Test {
namespace {

TEST(OsDecoders, GiveReadableTextsOrNotAvailable) {
    const struct {
        CollectorStatus (*decode)(std::string&);
        std::vector<std::pair<std::string, const char*>> cases;
    } decoders[] = {
        {FormatTimeZone,
         {{"330", "GMT + 5:30"},
          {"60.9", "GMT + 1:0"},
          {"45", "GMT  0:45"},
          {"-300", "GMT  -5:0"},
          {"-210", "GMT  -3:-30"},
          {"65236", "GMT  -5:0"},
          {"0", "NA"},
          {"x", "NA"},
          {"1e99", "NA"},
          {"nan", "NA"}}},
        {FormatInstallDate, {{"20260102030405.000000+060", "2026/01/02"}, {"2026010", "NA"}}},
        {OsLanguageText,
         {{"1033", "English - United States"},
          {"2057", "English"},
          {"1031", "NA"},
          {"265", "NA"},
          {"4", "Chinese (Simplified)- China"},
          {"", "NA"}}},
        {OsSkuText, {{"48", "Windows 10 Pro"}, {"65584", "Windows 10 Pro"}, {"57", "NA"}}},
        {OsTypeText, {{" +18x", "WINNT"}, {"57", "Rhapsody"}, {"58", "NA"}, {"-1", "NA"}}},
        {ProductSuiteText, {{"256", "Terminal Services Version"}, {"272", "NA"}, {"2048", "NA"}}},
    };
    for (const auto& [decode, cases] : decoders) {
        for (const auto& [value, readable] : cases) {
            std::string text = value;
            decode(text);
            EXPECT_EQ(text, readable) << value;
        }
    }
}

}  // namespace
}  // namespace Hox::Test
