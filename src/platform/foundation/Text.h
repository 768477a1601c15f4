#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The platform's text type is QString (UTF-16: positions and lengths count code
// units), and a list of texts is a QStringList. A text that was never given a
// value is absent, which is not the same as the empty text.
using OptionalText = std::optional<QString>;

namespace foundation {

// The leading integer of a text: leading white space skipped, an optional sign,
// the digits that follow; no leading number (or an absent text) gives 0, and a
// number beyond the 32-bit signed range gives the nearest limit of that range.
std::int32_t integerValue(const QString& text);
std::int32_t integerValue(const OptionalText& text);

// A switch-like preference counts as on only when its integer value is exactly 1.
bool isOn(const OptionalText& text);

// "%@": the text unchanged. An absent text formats as the empty text.
QString formatText(const OptionalText& text);

// "%1.f": the number rounded to a whole number, no decimal point, field width 1.
// An exact half goes to the even neighbour (2.5 gives "2", 3.5 gives "4"), as C's
// printf does; QString::asprintf would round halves away from zero.
QString formatRounded(double value);

// A text made from UTF-8 bytes (SQLite's column texts); null gives an absent text.
OptionalText textFromUTF8(const char* bytes);

// A text's UTF-8 form, for SQLite and for file system calls.
QByteArray utf8String(const OptionalText& text);

} // namespace foundation
