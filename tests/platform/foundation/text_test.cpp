/*
 * Pins down how text becomes numbers, switches and display strings, and what absent text gives on
 * each path. The integer and rounding checks walk tables of inputs and expected results, so a new
 * edge case is one more row, while the others assert single calls. The tests share no state and
 * can run in any order.
 */
#include "platform/foundation/Text.h"

#include <gtest/gtest.h>
#include <limits>

using foundation::formatRounded;
using foundation::integerValue;

TEST(IntegerValue, TakesTheLeadingIntegerOfAText)
{
    struct Case {
        OptionalText text;
        std::int32_t expected;
    };
    // Leading whitespace is skipped, one sign is accepted and reading stops at the first
    // non-digit: "12abc" gives 12, but "- 5" gives 0 because the sign must touch its digits.
    // Values out of range clamp instead of wrapping, so 2147483648 gives 2147483647.
    const Case cases[] = {
        { QStringLiteral("1"), 1 },
        { QStringLiteral(" 1"), 1 },
        { QStringLiteral("\t\n 42"), 42 },
        { QStringLiteral("01"), 1 },
        { QStringLiteral("+1"), 1 },
        { QStringLiteral("-5"), -5 },
        { QStringLiteral("12abc"), 12 },
        { QStringLiteral("7s"), 7 },
        { QStringLiteral("abc"), 0 },
        { QStringLiteral(""), 0 },
        { QStringLiteral("-"), 0 },
        { QStringLiteral("- 5"), 0 },
        { std::nullopt, 0 },
        { QStringLiteral("2147483647"), std::numeric_limits<std::int32_t>::max() },
        { QStringLiteral("2147483648"), std::numeric_limits<std::int32_t>::max() },
        { QStringLiteral("99999999999"), std::numeric_limits<std::int32_t>::max() },
        { QStringLiteral("-2147483648"), std::numeric_limits<std::int32_t>::min() },
        { QStringLiteral("-99999999999999999999999999"), std::numeric_limits<std::int32_t>::min() },
    };
    for (const Case& c : cases)
        EXPECT_EQ(integerValue(c.text), c.expected) << (c.text ? c.text->toStdString() : "(absent)");
}

TEST(IntegerValue, SwitchCountsAsOnOnlyForExactlyOne)
{
    // The parsed number decides, not the spelling, so "01" is on while 2 is off despite being
    // non-zero.
    EXPECT_TRUE(foundation::isOn(QStringLiteral("1")));
    EXPECT_TRUE(foundation::isOn(QStringLiteral("01")));
    EXPECT_TRUE(foundation::isOn(QStringLiteral(" 1")));
    EXPECT_FALSE(foundation::isOn(QStringLiteral("2")));
    EXPECT_FALSE(foundation::isOn(QStringLiteral("0")));
    EXPECT_FALSE(foundation::isOn(QStringLiteral("")));
    EXPECT_FALSE(foundation::isOn(std::nullopt));
}

TEST(FormatRounded, RoundsToAWholeNumberWithHalvesToEven)
{
    struct Case {
        double value;
        const char* expected;
    };
    // Ties go to the even neighbour, and a negative value that rounds to zero keeps its sign.
    const Case cases[] = {
        { 7.6, "8" },
        { 2.5, "2" },
        { 3.5, "4" },
        { 0.0, "0" },
        { 0.4, "0" },
        { 59.0, "59" },
        { 120.0, "120" },
        { static_cast<double>(7.6f), "8" },
        { -0.4, "-0" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatRounded(c.value), QString::fromLatin1(c.expected)) << c.value;
}

TEST(FormatText, AbsentIsEmptyAndATextIsUnchanged)
{
    EXPECT_EQ(foundation::formatText(std::nullopt), QString());
    EXPECT_EQ(foundation::formatText(QStringLiteral("it's")), QStringLiteral("it's"));
    // A null pointer becomes absent text, not empty text.
    EXPECT_FALSE(foundation::textFromUTF8(nullptr).has_value());
    EXPECT_EQ(foundation::textFromUTF8("caf\xc3\xa9"), QStringLiteral(u"café"));
}
