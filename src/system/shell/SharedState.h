#pragma once

#include "platform/foundation/Text.h"

#include <cstdint>

struct sqlite3;
class RootViewController;

// The process-wide state through which the screens exchange the preferences, the
// database location, the sound catalogue, the current sound's type and the help
// screen's title. Everything starts absent (texts), empty (lists), 0 or null, and
// lives until the process ends. Only the main thread touches it; nothing is locked.

// Preference texts, exactly as the preferences database stores them.
extern OptionalText strPlay;
extern OptionalText strCPlay;
extern OptionalText strAuto;
extern OptionalText strSeconds;
extern OptionalText strMinutes;
extern OptionalText strWebViewer;
extern OptionalText strDelay;

// Working copies of the shut-off seconds and minutes.
extern OptionalText tHoldS;
extern OptionalText tHoldM;

// The shut-off interval in whole seconds, minutes * 60 + seconds.
extern std::int32_t veskTimer;

// The database location, the handle of the access under way and its error text.
extern OptionalText dbPath;
extern OptionalText dbFilePath;
extern sqlite3* pDb;
extern char* errorMsg;

extern RootViewController* referToSelf;

// The type of the current sound, as the catalogue gives it.
extern OptionalText AUDIO_TYPE;

// The application directory's entry names, and the catalogue built from them.
extern QStringList aData;
extern QStringList theVesks;
extern QStringList theType;

// The help screen's title.
extern OptionalText navTitle;

// Puts every shared variable back to its value at process start. The program
// never calls this; tests use it to start each case from a fresh process state.
void resetSharedStateForTesting();
