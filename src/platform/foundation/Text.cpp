/*
 * Converts between texts, numbers and UTF-8 bytes, with a defined result for absent, malformed and
 * oversized input. An absent text is settled in two places, as 0 in integerValue and as the empty
 * text in formatText; isOn and utf8String build on these.
 */
#include "platform/foundation/Text.h"

#include <cstdio>
#include <limits>

namespace foundation {

std::int32_t integerValue(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    // Accumulate in 64 bits and stop growing once past the 32-bit range, so a
    // number of any length saturates instead of overflowing.
    constexpr std::int64_t limit = std::int64_t { std::numeric_limits<std::int32_t>::max() } + 1;
    std::int64_t value = 0;
    while (i < n && text.at(i) >= u'0' && text.at(i) <= u'9') {
        // The last step allowed starts from at most 2147483648 and gives at most 21474836489, far
        // inside 64 bits. Further digits are passed over, and the clamps below do the rest:
        // "99999999999" stops at 9999999999 and returns 2147483647.
        if (value <= limit)
            value = value * 10 + (text.at(i).unicode() - u'0');
        ++i;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::int32_t integerValue(const OptionalText& text)
{
    return text ? integerValue(*text) : 0;
}

bool isOn(const OptionalText& text)
{
    return integerValue(text) == 1;
}

QString formatText(const OptionalText& text)
{
    return text.value_or(QString());
}

QString formatRounded(double value)
{
    // Large enough for the longest finite double, which has 309 digits before the point, with its
    // sign and the terminator.
    char buffer[512];
    const int length = std::snprintf(buffer, sizeof buffer, "%1.f", value);
    if (length < 0)
        return QString();
    return QString::fromLatin1(buffer, std::min<int>(length, static_cast<int>(sizeof buffer) - 1));
}

OptionalText textFromUTF8(const char* bytes)
{
    if (!bytes)
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

QByteArray utf8String(const OptionalText& text)
{
    return formatText(text).toUtf8();
}

} // namespace foundation
