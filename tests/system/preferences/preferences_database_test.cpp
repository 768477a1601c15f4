/*
 * Follows the preferences from the SQLite file into process-wide variables and back. A start
 * provisions a missing or empty file, from a template in the application directory if there is one
 * and otherwise with a default row, then reads it through a row callback. Write-back stores the
 * held texts, while switch statements change the file alone until the next read. The RowReaders
 * tests call the callbacks directly with hand-made rows, so they need no database. Since the
 * variables outlive a test, several tests reset them before relying on their values.
 */
#include "support/Container.h"
#include "system/preferences/PreferencesDatabase.h"
#include "system/preferences/PreferencesTable.h"
#include "system/shell/SharedState.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Column order is play, cplay, auto, seconds, minutes, webviewer, delay; the row indexes used
// below count along it.
const QStringList defaultRow = { "0", "1", "0", "0", "0", "1", "5" };

// Must run before startDatabase, which looks for the template only while the container has no
// usable file of its own.
void makeTemplate(const TestContainer& container, const char* insert)
{
    const QString path = container.appDir() + QStringLiteral("/pref.db");
    sqliteRun(path, preferences::createTableStatement);
    sqliteRun(path, insert);
}

struct Memory {
    OptionalText play, cplay, autoOff, seconds, minutes, webViewer, delay, holdS, holdM;
    std::int32_t interval;
};

// The initialisers are matched to the members by position, and nine of them share one type, so a
// swapped pair would still compile.
Memory memory()
{
    return { strPlay, strCPlay, strAuto, strSeconds, strMinutes, strWebViewer, strDelay, tHoldS, tHoldM,
        veskTimer };
}

} // namespace

TEST(PreferencesDatabase, FirstStartWithoutTemplateStoresDefaultRowAndReadsItBack)
{
    TestContainer container;
    preferences::startDatabase();

    EXPECT_EQ(dbPath, container.databaseFile());
    EXPECT_EQ(dbFilePath, container.databaseFile());
    EXPECT_EQ(sqliteRows(container.databaseFile()), QList<QStringList> { defaultRow });
    // The read that follows the creation step replaces its fallback "1" by the stored "0".
    EXPECT_EQ(strPlay, "0");
    EXPECT_EQ(strCPlay, "1");
    EXPECT_EQ(strAuto, "0");
    EXPECT_EQ(tHoldS, "0");
    EXPECT_EQ(strSeconds, "0");
    EXPECT_EQ(tHoldM, "0");
    EXPECT_EQ(strMinutes, "0");
    EXPECT_EQ(strWebViewer, "1");
    EXPECT_EQ(strDelay, "5");
    EXPECT_EQ(veskTimer, 0);
}

TEST(PreferencesDatabase, FirstStartWithTemplateUsesAByteCopyOfIt)
{
    TestContainer container;
    makeTemplate(container, "INSERT INTO pref VALUES ('1', '0', '1', '30', '2', '0', '12')");
    preferences::startDatabase();

    // Equal bytes after the start also show that reading the row writes nothing to the file.
    EXPECT_EQ(fileContents(container.databaseFile()),
        fileContents(container.appDir() + QStringLiteral("/pref.db")));
    const QList<QStringList> expected = { QStringList { "1", "0", "1", "30", "2", "0", "12" } };
    EXPECT_EQ(sqliteRows(container.databaseFile()), expected);
    EXPECT_EQ(strPlay, "1");
    EXPECT_EQ(strCPlay, "0");
    EXPECT_EQ(strAuto, "1");
    EXPECT_EQ(strDelay, "12");
    // 2 minutes and 30 seconds: 2 * 60 + 30 = 150.
    EXPECT_EQ(veskTimer, 150);
}

// Storage fails in two ways, a directory without write permission and a plain file standing where
// the directory should be. The "1" in strPlay tells the fallback from a stored default row, which
// would have given "0".
TEST(PreferencesDatabase, DocumentsThatCannotHoldTheFileKeepTheFallbackValues)
{
    for (const bool readOnly : { true, false }) {
        TestContainer container;
        if (readOnly) {
            if (::geteuid() == 0)
                continue; // root writes into read-only directories; the missing case below still runs
            ::chmod(container.documents().toUtf8().constData(), 0500);
        } else {
            QDir(container.documents()).removeRecursively();
            container.writeFile(container.documents(), "not a directory");
        }
        preferences::startDatabase();
        EXPECT_EQ(strPlay, "1") << readOnly;
        EXPECT_EQ(strCPlay, "1");
        EXPECT_EQ(strDelay, "5");
        EXPECT_EQ(veskTimer, 0);
        // The next start finds no file either and comes to the same values.
        resetSharedStateForTesting();
        preferences::startDatabase();
        EXPECT_EQ(strPlay, "1");
        ::chmod(container.documents().toUtf8().constData(), 0700);
    }
}

// Here the values stay absent instead of taking the fallbacks, which belong to the creation step;
// a file with content never reaches that step.
TEST(PreferencesDatabase, AnUnusableExistingFileIsNeitherReplacedNorRead)
{
    struct Case {
        const char* what;
        const char* sql; // nullptr: the file is written as raw bytes
        QByteArray bytes;
    };
    const Case cases[] = {
        { "not a database", nullptr, QByteArray("this is not an SQLite file at all, just text\n") },
        { "no table", "CREATE TABLE other (x)", {} },
        { "empty table",
            "CREATE TABLE pref ('play', 'cplay', 'auto', 'seconds', 'minutes', 'webviewer', 'delay')", {} },
    };
    for (const Case& c : cases) {
        TestContainer container;
        if (c.sql)
            sqliteRun(container.databaseFile(), c.sql);
        else
            container.writeFile(container.databaseFile(), c.bytes);
        const QByteArray before = fileContents(container.databaseFile());

        preferences::startDatabase();
        EXPECT_FALSE(strPlay.has_value()) << c.what;
        EXPECT_FALSE(strDelay.has_value()) << c.what;
        EXPECT_EQ(veskTimer, 0) << c.what;

        // Write-back only updates rows, so the empty table gains none and the read after it still
        // finds nothing.
        preferences::writeBack();
        preferences::readRow(processRow1);
        EXPECT_FALSE(strPlay.has_value()) << c.what;
        if (!c.sql) {
            EXPECT_EQ(fileContents(container.databaseFile()), before) << c.what;
        }
    }
}

// A file of no bytes holds no preferences (a first start on a full disk leaves one):
// it is provisioned as a missing file is, from the template or by the creation step.
TEST(PreferencesDatabase, AnEmptyFileIsProvisionedLikeAMissingOne)
{
    {
        TestContainer container;
        makeTemplate(container, "INSERT INTO pref VALUES ('1', '0', '1', '30', '2', '0', '12')");
        // Creates the file with a length of zero, so it exists but holds no SQLite header.
        container.writeFile(container.databaseFile(), {});
        preferences::startDatabase();
        EXPECT_EQ(fileContents(container.databaseFile()),
            fileContents(container.appDir() + QStringLiteral("/pref.db")));
        EXPECT_EQ(strDelay, "12");
        EXPECT_EQ(veskTimer, 150);
    }
    // Clears what the first half read, such as the delay "12" and the interval 150, so that the
    // second half is judged on its own start.
    resetSharedStateForTesting();
    {
        TestContainer container;
        container.writeFile(container.databaseFile(), {});
        preferences::startDatabase();
        EXPECT_EQ(sqliteRows(container.databaseFile()), QList<QStringList> { defaultRow });
        EXPECT_EQ(strPlay, "0");
    }
}

// The reader runs once per row and overwrites the same variables, so the second row's 3 minutes
// and 7 seconds remain: 3 * 60 + 7 = 187. The updates name no particular row and therefore reach
// both.
TEST(PreferencesDatabase, WithTwoRowsTheLastWinsAndUpdatesChangeBoth)
{
    TestContainer container;
    preferences::startDatabase();
    sqliteRun(container.databaseFile(), "INSERT INTO pref VALUES ('1', '0', '1', '7', '3', '0', '9')");

    preferences::readRow(processRow1);
    EXPECT_EQ(strPlay, "1");
    EXPECT_EQ(veskTimer, 187);

    tHoldS = QStringLiteral("11");
    preferences::writeBack();
    preferences::executeStatement(preferences::switchStatement(preferences::Switch::PlayAudio, false));
    const QList<QStringList> rows = sqliteRows(container.databaseFile());
    ASSERT_EQ(rows.size(), 2);
    // Before the updates the rows held "0" and "1" for play, and "0" and "7" for seconds.
    for (const QStringList& row : rows) {
        EXPECT_EQ(row[0], "0");
        EXPECT_EQ(row[3], "11");
    }
}

TEST(PreferencesDatabase, WriteBackStoresTextsExactlyAsHeld)
{
    // An apostrophe pasted raw into SQL would end the literal early, and the second text would
    // then go on as a statement of its own.
    const QString texts[] = {
        QStringLiteral("it's"),
        QStringLiteral("'); DROP TABLE pref; --"),
        QStringLiteral("12abc"),
        QStringLiteral(u"5 \"quoted\" ünïcode"),
    };
    for (const QString& text : texts) {
        TestContainer container;
        preferences::startDatabase();
        strDelay = text;
        tHoldS = QStringLiteral("45");
        tHoldM = text;
        preferences::writeBack();
        // Seconds come from tHoldS, minutes from tHoldM and the delay from strDelay; the other
        // columns keep their defaults.
        const QList<QStringList> expected = { QStringList { "0", "1", "0", "45", text, "1", text } };
        EXPECT_EQ(sqliteRows(container.databaseFile()), expected);

        // Emptied first, so that the text compared below can only have come from the file.
        strDelay.reset();
        preferences::readRow(processRow1);
        EXPECT_EQ(strDelay, text);
        EXPECT_EQ(tHoldM, text);
        EXPECT_EQ(strMinutes, text);
    }
}

TEST(PreferencesDatabase, SwitchStatementsChangeTheFileButNotMemory)
{
    using preferences::Switch;
    struct Case {
        Switch which;
        bool on;
        int column;
        const char* stored;
    };
    const Case cases[] = {
        { Switch::AutoShutOff, true, 2, "1" },
        { Switch::AutoShutOff, false, 2, "0" },
        { Switch::PlayAudio, true, 0, "1" },
        { Switch::PlayAudio, false, 0, "0" },
        { Switch::ContinousPlay, true, 1, "1" },
        { Switch::ContinousPlay, false, 1, "0" },
    };
    TestContainer container;
    preferences::startDatabase();
    for (const Case& c : cases) {
        // Taken before the statement runs, since the variables must still match it once the file
        // has changed.
        const Memory before = memory();
        preferences::executeStatement(preferences::switchStatement(c.which, c.on));
        EXPECT_EQ(sqliteRows(container.databaseFile()).at(0).at(c.column), c.stored);
        EXPECT_EQ(strAuto, before.autoOff);
        EXPECT_EQ(strPlay, before.play);
        EXPECT_EQ(strCPlay, before.cplay);
    }
    // The file holds "0" for auto after the loop; the "1" stored here reaches strAuto only through
    // the read that follows.
    preferences::executeStatement(preferences::switchStatement(Switch::AutoShutOff, true));
    preferences::readRow(processRow1);
    EXPECT_EQ(strAuto, "1");
}

TEST(RowReaders, ShutOffIntervalFromMinutesAndSeconds)
{
    struct Case {
        const char* minutes;
        const char* seconds;
        std::int32_t expected;
    };
    // The sum is minutes * 60 + seconds, with text that is no number counting as 0 and the result
    // held to the 32-bit range. For instance, 35791394 * 60 = 2147483640 still fits, but adding 59
    // gives 2147483699, which is cut to 2147483647.
    const Case cases[] = {
        { "2", "30", 150 },
        { "10", "0", 600 },
        { "abc", "45", 45 },
        { "-1", "30", -30 },
        { "99999999999", "0", 2147483647 },
        { "35791394", "59", 2147483647 }, // just past the 32-bit range once multiplied
        { "-99999999999", "-5", -2147483647 - 1 },
    };
    for (const Case& c : cases) {
        resetSharedStateForTesting();
        // Seconds precede minutes in a row, the reverse of their order in Case.
        const char* row[] = { "1", "1", "1", c.seconds, c.minutes, "1", "5" };
        // Zero tells SQLite to go on to the next row; any other value would abort the query.
        EXPECT_EQ(processRow1(nullptr, 7, const_cast<char**>(row), nullptr), 0);
        EXPECT_EQ(veskTimer, c.expected) << c.minutes << ":" << c.seconds;
        EXPECT_EQ(strSeconds, tHoldS);
        EXPECT_EQ(strMinutes, tHoldM);
    }
}

// Both readers fill the same texts, but this one computes no interval: the row's 2:30 would make
// 150, and the 77 set beforehand has to survive.
TEST(RowReaders, SettingsReadLeavesTheIntervalAlone)
{
    resetSharedStateForTesting();
    veskTimer = 77;
    const char* row[] = { "0", "1", "1", "30", "2", "1", "5" };
    EXPECT_EQ(processRow2(nullptr, 7, const_cast<char**>(row), nullptr), 0);
    EXPECT_EQ(veskTimer, 77);
    EXPECT_EQ(tHoldM, "2");
    EXPECT_EQ(strMinutes, "2");
    EXPECT_EQ(tHoldS, "30");
    EXPECT_EQ(strAuto, "1");
}

TEST(RowReaders, NullColumnsAreAbsentAndMissingColumnsAreNotRead)
{
    resetSharedStateForTesting();
    // The array has just four entries, so a reader that ignored the count of 4 and went on to
    // minutes at index 4 would run past its end.
    const char* row[] = { "1", nullptr, "0", "8" };
    strWebViewer = QStringLiteral("kept");
    strDelay = QStringLiteral("kept");
    EXPECT_EQ(processRow1(nullptr, 4, const_cast<char**>(row), nullptr), 0);
    EXPECT_EQ(strPlay, "1");
    EXPECT_FALSE(strCPlay.has_value());
    EXPECT_EQ(tHoldS, "8");
    EXPECT_FALSE(tHoldM.has_value());
    EXPECT_EQ(strWebViewer, "kept");
    EXPECT_EQ(strDelay, "kept");
    // The absent minutes count as 0, which leaves the 8 seconds.
    EXPECT_EQ(veskTimer, 8);
}

TEST(PreferencesDatabase, TemplateOfAnotherShapeIsReadWithoutReadingPastItsColumns)
{
    TestContainer container;
    const QString path = container.appDir() + QStringLiteral("/pref.db");
    sqliteRun(path, "CREATE TABLE pref ('play', 'cplay', 'auto')");
    sqliteRun(path, "INSERT INTO pref VALUES ('1', NULL, '1')");
    preferences::startDatabase();
    // The copied table has three columns, so the reader gets a count of 3 and leaves the delay
    // absent, without putting the fallback "5" in its place.
    EXPECT_EQ(strPlay, "1");
    EXPECT_FALSE(strCPlay.has_value());
    EXPECT_EQ(strAuto, "1");
    EXPECT_FALSE(strDelay.has_value());
    preferences::writeBack(); // updates of columns the table lacks fail quietly
    // The row helper spells an SQL NULL as the text "NULL".
    const QList<QStringList> expected = { QStringList { "1", "NULL", "1" } };
    EXPECT_EQ(sqliteRows(container.databaseFile()), expected);
}
