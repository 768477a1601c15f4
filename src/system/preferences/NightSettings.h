#pragma once

#include "system/preferences/SettingsTable.h"

// The sleep timer's own settings, beyond the preferences row: how long the sound
// fades out before the shut-off, and whether the computer is kept awake while a
// sound plays. They live in the settings file in the table `night` (keys
// "fade_out" and "keep_awake"), never in `pref`; a value that is missing or not one
// of these is its default.
namespace preferences {

enum class FadeOut { TenSeconds, OneMinute, FiveMinutes, FifteenMinutes, WholeTimer };

struct NightSettings {
    FadeOut fadeOut = FadeOut::TenSeconds;
    bool keepAwake = true;
};

// What the program holds in memory: read at the main list screen's load, changed by
// the settings screen as each control is used.
NightSettings& nightSettings();

// Reads the table of the settings file at the given path into nightSettings().
void readNightSettings(const QString& databasePath);
// Changes one setting in memory and stores it at once.
void storeFadeOut(const QString& databasePath, FadeOut fadeOut);
void storeKeepAwake(const QString& databasePath, bool keepAwake);

// How long the fade lasts for a shut-off interval: "10 seconds" is min(10 s, half
// the interval), as before the choice existed; the others are never longer than
// the interval; none for an interval of 0 or less.
double fadeOutSeconds(FadeOut fadeOut, double interval);

} // namespace preferences
