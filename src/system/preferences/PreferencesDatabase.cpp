#include "system/preferences/PreferencesDatabase.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileSystem.h"
#include "system/preferences/PreferencesTable.h"
#include "system/shell/Constants.h"
#include "system/shell/SharedState.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <sqlite3.h>

namespace preferences {

namespace {

// The database file is outside input: a pref that is a view can be made to run
// for ever (rows without end, a count that never finishes). The statements of one
// access get this long in all, far beyond what a one-row table takes, and are then
// interrupted like any failing statement, so the program never hangs on the file.
constexpr auto kAccessTimeLimit = std::chrono::seconds(1);
std::chrono::steady_clock::time_point accessDeadline;

int interruptAfterDeadline(void*)
{
    return std::chrono::steady_clock::now() > accessDeadline ? 1 : 0;
}

// The database file is outside input in memory too: a pref view of a few bytes can
// build texts of gigabytes. A setting holds a few characters, so one text (or one
// row) of a MiB is far beyond any real one, and SQLite as a whole, one connection
// at a time on a one-row table, is kept to 32 MiB of the machine. Past either
// bound the statement fails like any other, so a row that big is a read that got
// nothing, and the write-back leaves the columns it did not read as they are.
constexpr int kLengthLimit = 1 << 20;
constexpr sqlite3_int64 kHeapLimit = sqlite3_int64 { 32 } << 20;

// Step 1 of every access: open the file at dbPath (SQLite creates a missing one).
// A failed open still leaves a handle that the executes fail on and the close frees.
void openDatabase(const OptionalText& path = dbPath)
{
    sqlite3_hard_heap_limit64(kHeapLimit);
    sqlite3_open(foundation::utf8String(path).constData(), &pDb);
    sqlite3_limit(pDb, SQLITE_LIMIT_LENGTH, kLengthLimit);
    // A lock that another process holds for a moment (a backup, a second instance
    // storing a switch) is waited out, within a bound short enough not to be felt,
    // instead of failing the statement and losing the settings screen's values.
    sqlite3_busy_timeout(pDb, 500);
    accessDeadline = std::chrono::steady_clock::now() + kAccessTimeLimit;
    sqlite3_progress_handler(pDb, 10000, interruptAfterDeadline, nullptr);
}

void closeDatabase()
{
    sqlite3_close(pDb);
    pDb = nullptr;
}

// The error text is never looked at; it is freed before the next statement so that
// failed statements do not pile up memory over a long run.
void forgetErrorText()
{
    sqlite3_free(errorMsg);
    errorMsg = nullptr;
}

bool execute(const char* statement, RowReader reader)
{
    forgetErrorText();
    return sqlite3_exec(pDb, statement, reader, nullptr, &errorMsg) == SQLITE_OK;
}

// An update whose one value is bound, never pasted into the statement, so that the
// stored text is exactly the text held, quotes and all. An absent text means that
// nothing was read (the start's row read failed, say, while another program held the
// file's lock): there is nothing to store, and the column keeps the value it has, so
// the user's timer and delay are not erased by a read that never happened.
void executeWithText(const char* statement, const OptionalText& value)
{
    if (!value)
        return;
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(pDb, statement, -1, &prepared, nullptr) == SQLITE_OK) {
        const QByteArray utf8 = value->toUtf8();
        sqlite3_bind_text(prepared, 1, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        sqlite3_step(prepared);
    }
    sqlite3_finalize(prepared);
}

// Column i of a row as a text: the column's UTF-8 text unchanged. A NULL column
// gives an absent text (the system's own statements never store NULL), and a
// column the row does not have leaves the variable as it was, so a table of another
// shape is never read past its columns.
void storeColumn(OptionalText& variable, int column, int columnCount, char** columnTexts)
{
    if (column < columnCount && columnTexts)
        variable = foundation::textFromUTF8(columnTexts[column]);
}

void storeRow(int columnCount, char** columnTexts)
{
    storeColumn(strPlay, 0, columnCount, columnTexts);
    storeColumn(strCPlay, 1, columnCount, columnTexts);
    storeColumn(strAuto, 2, columnCount, columnTexts);
    if (3 < columnCount) {
        storeColumn(tHoldS, 3, columnCount, columnTexts);
        strSeconds = tHoldS;
    }
    if (4 < columnCount) {
        storeColumn(tHoldM, 4, columnCount, columnTexts);
        strMinutes = tHoldM;
    }
    storeColumn(strWebViewer, 5, columnCount, columnTexts);
    storeColumn(strDelay, 6, columnCount, columnTexts);
}

} // namespace

QString databasePath()
{
    const QString documents = foundation::NSSearchPathForDirectoriesInDomains_documents().at(0);
    return foundation::stringByAppendingPathComponent(documents, QString::fromLatin1(DATABASE_FILE_NAME));
}

bool initializeDb()
{
    dbFilePath = databasePath();
    // A file of no bytes holds no preferences. It is what a first start on a full
    // disk leaves behind: SQLite made the file but could not write the table into
    // it. Kept, it would be "a file at the path" at every later start, so nothing
    // would ever be provisioned or stored; it is provisioned like a missing file.
    foundation::removeEmptyFileAtPath(*dbFilePath);
    // Only a regular file can hold the preferences. SQLite follows a symbolic link
    // (and creates a dangling link's target, outside the documents directory), and
    // a directory, a FIFO or a link to where nothing can be made fails at every
    // access, so that no preference would ever be stored. Such an entry is moved
    // aside in the documents directory, kept as it is for whoever made it, and the
    // file is provisioned as if it were missing. A regular file that is no database
    // is still used as it is.
    foundation::moveAsideUnlessRegularFile(*dbFilePath);
    if (foundation::fileExistsAtPath(*dbFilePath))
        return true;
    const OptionalText templatePath = NSBundle::mainBundle().pathForResource_ofType(
        QString::fromLatin1(DATABASE_RESOURCE_NAME), QString::fromLatin1(DATABASE_RESOURCE_TYPE));
    if (!templatePath)
        return false;
    return foundation::copyItemAtPath_toPath(*templatePath, *dbFilePath);
}

void runCreationStep()
{
    // The file is made whole under a temporary name beside dbPath and takes its
    // name only if no file is there by then. Two first starts at the same moment
    // both come here; the one that loses finds the other's complete file and adds
    // nothing to it (run on that file, its CREATE would fail and its INSERT add a
    // second row, the last one read, at every later start). A file whose table or
    // row could not be written (a full disk) never takes the name.
    const OptionalText staging = dbPath ? foundation::makeTemporaryFileBeside(*dbPath) : std::nullopt;
    if (staging) {
        openDatabase(staging);
        const bool tableMade = execute(createTableStatement, nullptr);
        const bool rowMade
            = execute("INSERT INTO pref (play, cplay, auto, seconds, minutes, webviewer, delay) "
                      "VALUES ('0', '1', '0', '0', '0', '1', '5')",
                nullptr);
        closeDatabase();
        if (tableMade && rowMade)
            foundation::placeFileAtFreePath(*staging, *dbPath);
        else
            foundation::removeFileAtPath(*staging);
    }

    strPlay = QStringLiteral("1");
    strCPlay = QStringLiteral("1");
    strAuto = QStringLiteral("0");
    strSeconds = QStringLiteral("0");
    tHoldS = QStringLiteral("0");
    strMinutes = QStringLiteral("0");
    tHoldM = QStringLiteral("0");
    strWebViewer = QStringLiteral("1");
    veskTimer = 0;
    strDelay = QStringLiteral("5");
}

void startDatabase()
{
    dbPath = databasePath();
    if (!initializeDb())
        runCreationStep();
    // Beyond the specified steps: what a start killed while it made the file left
    // beside it (the hidden temporary file that was to take its name) is removed.
    foundation::removeTemporaryFilesBeside(*dbPath);
    readRow(processRow1);
}

void readRow(RowReader reader)
{
    openDatabase();
    execute("SELECT * from pref", reader);
    closeDatabase();
}

void writeBack()
{
    openDatabase();
    executeWithText("UPDATE pref SET seconds=?1", tHoldS);
    executeWithText("UPDATE pref SET minutes=?1", tHoldM);
    executeWithText("UPDATE pref SET delay=?1", strDelay);
    closeDatabase();
}

void executeStatement(const char* statement)
{
    openDatabase();
    execute(statement, nullptr);
    closeDatabase();
}

const char* switchStatement(Switch which, bool on)
{
    switch (which) {
    case Switch::AutoShutOff:
        return on ? "UPDATE pref SET auto='1'" : "UPDATE pref SET auto='0'";
    case Switch::PlayAudio:
        return on ? "UPDATE pref SET play='1'" : "UPDATE pref SET play='0'";
    case Switch::ContinousPlay:
        return on ? "UPDATE pref SET cplay='1'" : "UPDATE pref SET cplay='0'";
    }
    return "";
}

} // namespace preferences

int processRow1(void*, int columnCount, char** columnTexts, char**)
{
    preferences::storeRow(columnCount, columnTexts);
    // minutes * 60 + seconds, in 32-bit signed range. The sum is taken in 64 bits and
    // kept within the range, so an edited database with a huge number of minutes
    // gives the longest interval instead of wrapping round to a negative one (which
    // would stop the sound as soon as it starts).
    const std::int64_t interval
        = std::int64_t { foundation::integerValue(tHoldM) } * 60 + foundation::integerValue(tHoldS);
    veskTimer = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        interval, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    return 0;
}

int processRow2(void*, int columnCount, char** columnTexts, char**)
{
    preferences::storeRow(columnCount, columnTexts);
    return 0;
}
