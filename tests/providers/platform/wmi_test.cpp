#include "providers/platform/wmi.h"

#include "tests/support/provider_test.h"

namespace Hox::Test {
namespace {

template <typename Element>
WmiValue Array(VARTYPE type, std::vector<Element> elements) {
    return WmiValue([=] {
        VARIANT value{};
        value.vt = VT_ARRAY | type;
        value.parray = SafeArrayCreateVector(type, 3, static_cast<ULONG>(elements.size()));
        auto* data = static_cast<Element*>(value.parray->pvData);
        for (const Element element : elements) {
            if constexpr (std::is_pointer_v<Element>) {
                *data++ = SysAllocString(element);
            } else {
                *data++ = element;
            }
        }
        return value;
    });
}

TEST(Wmi, ValuesOfEveryTypeArriveAsUtf8Texts) {
    const std::pair<WmiValue, const char*> cases[] = {
        {{VARIANT_TRUE, VT_BOOL}, "TRUE"},
        {{VARIANT_FALSE, VT_BOOL}, "FALSE"},
        {{0xFFFF, VT_I2}, "-1"},
        {{INT32_MIN, VT_I4}, "-2147483648"},
        {{255, VT_UI1}, "255"},
        {L"é€𝄞", "é€𝄞"},
        {Array<LONG>(VT_I4, {1, 2, 3}), "1; 2; 3"},
        {Array<const wchar_t*>(VT_BSTR, {nullptr, L"", L"a", nullptr, L"", L"b"}), "; a; ; b"},
        {Array<LONG>(VT_I4, {}), nullptr},
        {{0, VT_BSTR}, nullptr},
        {{0, VT_NULL}, nullptr},
        {{0, VT_R4}, nullptr},
    };
    std::vector<WmiRow> rows;
    for (const auto& row : cases) rows.push_back({{L"Value", row.first}});
    const auto wmi = FakeWmi(GetModuleHandleW(nullptr), L"Values", rows);

    WMISession session;
    ASSERT_EQ(WMIInit(session, kCimNamespace, "SELECT * FROM Values"), CollectorStatus{1});
    for (const auto& row : cases) {
        ASSERT_EQ(WMINext(session), CollectorStatus{1});
        CollectorStatus status;
        char* text = WMIGetProperty(session, "Value", status);
        EXPECT_STREQ(text, row.second);
        EXPECT_EQ(status, CollectorStatus{1});
        WMIFreeValue(session, text);
    }
    EXPECT_EQ(WMINext(session), CollectorStatus{5});
}

TEST(Wmi, EachStepOfAQueryReportsItsStatus) {
    WMISession session;
    CollectorStatus status;
    EXPECT_EQ(WMIInit(session, kCimNamespace, nullptr), CollectorStatus{2});
    EXPECT_EQ(WMIInit(session, "ROOT\\Missing", "SELECT * FROM X"), CollectorStatus{5});
    EXPECT_EQ(WMINext(session), CollectorStatus{5});
    EXPECT_EQ(WMIGetProperty(session, "Caption", status), nullptr);
    EXPECT_EQ(status, CollectorStatus{2});

    WMIInit(session, kCimNamespace, "SELECT * FROM Win32_OperatingSystem");
    ASSERT_EQ(WMINext(session), CollectorStatus{1});
    EXPECT_EQ(WMIGetProperty(session, "Missing", status), nullptr);
    EXPECT_EQ(status, CollectorStatus{5});
}

}  // namespace
}  // namespace Hox::Test
