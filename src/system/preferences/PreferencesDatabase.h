#pragma once

#include "platform/foundation/Text.h"

// The preferences database: "_settings.db" in the documents directory, one table
// `pref` with one row of seven text columns. Every statement runs inside one
// database access (open, execute, close) whose results are not acted on: failures
// are never reported and the caller carries on.
namespace preferences {

// SQLite's row-callback form: callback argument, column count, column texts,
// column names. Both readers return 0 so that SQLite goes on with the next row.
using RowReader = int (*)(void*, int, char**, char**);

// The documents directory joined with "_settings.db".
QString databasePath();

// Provisioning: sets dbFilePath; answers YES when a file is at the database path,
// found there or just copied from the template "pref.db" of the application
// directory, and NO when there is no template or the copy failed.
bool initializeDb();

// The database start of the main list screen's load: dbPath, provisioning, the
// creation step when provisioning answered NO, then a row read with processRow1.
void startDatabase();

// The creation step: CREATE TABLE and INSERT of the default row in one access,
// then the fallback values in memory.
void runCreationStep();

// A row read: "SELECT * from pref" with the given reader, in one access.
void readRow(RowReader reader);

// The write-back of the main list screen's appearance: tHoldS, tHoldM and
// strDelay stored in one access.
void writeBack();

// One access with one fixed statement and no row reader (the switch statements).
void executeStatement(const char* statement);

// The switch statements, by column, for on and off.
enum class Switch { AutoShutOff, PlayAudio, ContinousPlay };
const char* switchStatement(Switch which, bool on);

} // namespace preferences

// The row readers: processRow1 for the main list screen (also computes the
// shut-off interval), processRow2 for the settings screen.
int processRow1(void* context, int columnCount, char** columnTexts, char** columnNames);
int processRow2(void* context, int columnCount, char** columnTexts, char** columnNames);
