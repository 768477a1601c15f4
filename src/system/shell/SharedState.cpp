/*
 * Defines the process-wide variables and the one function that returns them to their starting
 * values; a new shared variable has to be added to that function too.
 */
#include "system/shell/SharedState.h"

#include <sqlite3.h>

OptionalText strPlay;
OptionalText strCPlay;
OptionalText strAuto;
OptionalText strSeconds;
OptionalText strMinutes;
OptionalText strWebViewer;
OptionalText strDelay;
OptionalText tHoldS;
OptionalText tHoldM;
std::int32_t veskTimer = 0;
OptionalText dbPath;
OptionalText dbFilePath;
sqlite3* pDb = nullptr;
char* errorMsg = nullptr;
RootViewController* referToSelf = nullptr;
OptionalText AUDIO_TYPE;
QStringList aData;
QStringList theVesks;
QStringList theType;
OptionalText navTitle;

void resetSharedStateForTesting()
{
    for (OptionalText* text : { &strPlay, &strCPlay, &strAuto, &strSeconds, &strMinutes, &strWebViewer,
             &strDelay, &tHoldS, &tHoldM, &dbPath, &dbFilePath, &AUDIO_TYPE, &navTitle })
        text->reset();
    veskTimer = 0;
    // Only the pointer is dropped; the connection itself is not closed here.
    pDb = nullptr;
    // The text must come from SQLite's allocator, as sqlite3_exec's messages do; null is a no-op.
    sqlite3_free(errorMsg);
    errorMsg = nullptr;
    referToSelf = nullptr;
    aData.clear();
    theVesks.clear();
    theType.clear();
}
