/*
 * Holds the sleep timer's settings in one object shared by the whole program and mirrors them as
 * texts in a settings table. Reading maps texts to choices through fadeOutTexts and storing maps
 * them back through the same array, so a new choice needs an entry there as well as a case in
 * fadeOutSeconds.
 */
#include "system/preferences/NightSettings.h"

#include <algorithm>
#include <array>
#include <utility>

namespace preferences {

namespace {

const QString tableName = QStringLiteral("night");
const QString fadeOutKey = QStringLiteral("fade_out");
const QString keepAwakeKey = QStringLiteral("keep_awake");

// The stored texts of the choices, in their order.
const std::array<std::pair<FadeOut, const char*>, 5> fadeOutTexts { {
    { FadeOut::TenSeconds, "10s" },
    { FadeOut::OneMinute, "1min" },
    { FadeOut::FiveMinutes, "5min" },
    { FadeOut::FifteenMinutes, "15min" },
    { FadeOut::WholeTimer, "whole" },
} };

} // namespace

NightSettings& nightSettings()
{
    static NightSettings settings;
    return settings;
}

void readNightSettings(const QString& databasePath)
{
    const QHash<QString, QString> stored = SettingsTable(databasePath, tableName).read();
    // Begins from the defaults, not from what memory holds, so a missing or unknown text resets
    // that setting to its default.
    NightSettings settings;
    const QString fadeOut = stored.value(fadeOutKey);
    for (const auto& [choice, text] : fadeOutTexts) {
        if (fadeOut == QLatin1String(text))
            settings.fadeOut = choice;
    }
    const QString keepAwake = stored.value(keepAwakeKey);
    // Only the exact text "0" turns this off; "1", no entry or other text leaves it true.
    if (keepAwake == QLatin1String("0"))
        settings.keepAwake = false;
    nightSettings() = settings;
}

void storeFadeOut(const QString& databasePath, FadeOut fadeOut)
{
    nightSettings().fadeOut = fadeOut;
    for (const auto& [choice, text] : fadeOutTexts) {
        if (choice == fadeOut)
            SettingsTable(databasePath, tableName).write(fadeOutKey, QLatin1String(text));
    }
}

void storeKeepAwake(const QString& databasePath, bool keepAwake)
{
    nightSettings().keepAwake = keepAwake;
    SettingsTable(databasePath, tableName)
        .write(keepAwakeKey, keepAwake ? QStringLiteral("1") : QStringLiteral("0"));
}

double fadeOutSeconds(FadeOut fadeOut, double interval)
{
    // Negated so that a NaN interval also gives 0.
    if (!(interval > 0))
        return 0;
    switch (fadeOut) {
    case FadeOut::TenSeconds:
        // An interval of 12 s gives 6 s; from 20 s on it stays 10 s.
        return std::min(10.0, interval / 2);
    case FadeOut::OneMinute:
        // An interval of 45 s gives 45 s, the whole of it.
        return std::min(60.0, interval);
    case FadeOut::FiveMinutes:
        return std::min(300.0, interval);
    case FadeOut::FifteenMinutes:
        return std::min(900.0, interval);
    case FadeOut::WholeTimer:
        return interval;
    }
    return 0;
}

} // namespace preferences
