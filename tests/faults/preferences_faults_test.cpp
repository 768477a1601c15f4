// The preferences store under faults of its storage: a read-only or missing
// documents directory, another process locking the database during a write-back,
// and a database file replaced by a broken one between runs. In each: no crash, no
// hang, and whatever the storage could keep of the user's preferences is kept.
#include "ChildProcess.h"
#include "QtPrinting.h"
#include "platform/foundation/FileSystem.h"
#include "support/Container.h"
#include "system/preferences/PreferencesDatabase.h"
#include "system/preferences/PreferencesTable.h"
#include "system/shell/SharedState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

const char* const createPref = preferences::createTableStatement;
const QStringList storedRow = { "1", "0", "1", "30", "2", "0", "12" };

void storeUsersRow(const TestContainer& container)
{
    sqliteRun(container.databaseFile(), createPref);
    sqliteRun(container.databaseFile(), "INSERT INTO pref VALUES ('1', '0', '1', '30', '2', '0', '12')");
}

QString text(const OptionalText& value)
{
    return value ? *value : QStringLiteral("(absent)");
}

// The preferences in memory, as one line.
QString memory()
{
    return QStringList { text(strPlay), text(strCPlay), text(strAuto), text(tHoldS), text(tHoldM),
        text(strWebViewer), text(strDelay), QString::number(veskTimer) }
        .join(u' ');
}

// What a settings screen leaves in memory before the main screen appears again.
void changeOnSettingsScreen()
{
    tHoldS = QStringLiteral("45");
    tHoldM = QStringLiteral("7");
    strDelay = QStringLiteral("9");
}

// The main screen's appearance: write-back, then a row read.
void appear()
{
    preferences::writeBack();
    preferences::readRow(processRow1);
}

bool integrityOk(const QString& path)
{
    sqlite3* db = nullptr;
    QString result;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** texts, char**) {
                *static_cast<QString*>(out) += QString::fromUtf8(texts[0] ? texts[0] : "");
                return 0;
            },
            &result, nullptr);
    sqlite3_close(db);
    return result == QLatin1String("ok");
}

// Another process holding a lock on the database: it takes the lock, tells the test,
// and keeps it until the test closes the control pipe (or, with releaseAfterMs, until
// that time has passed, committing an update of its own to a column the test does
// not touch).
class LockingProcess {
public:
    LockingProcess(const QString& path, const char* begin, int releaseAfterMs = -1)
    {
        int ready[2], control[2];
        if (::pipe(ready) != 0 || ::pipe(control) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(control[1]);
            ::alarm(60);
            sqlite3* db = nullptr;
            char answer = 'n';
            // Its commit does not wait for the disk: a busy disk would hold the lock
            // long after the moment the test means it to end.
            if (sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
                && sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr) == SQLITE_OK
                && sqlite3_exec(db, begin, nullptr, nullptr, nullptr) == SQLITE_OK
                && sqlite3_exec(db, "UPDATE pref SET webviewer='9'", nullptr, nullptr, nullptr) == SQLITE_OK)
                answer = 'y';
            (void)!::write(ready[1], &answer, 1);
            if (releaseAfterMs >= 0) {
                ::usleep(static_cast<useconds_t>(releaseAfterMs) * 1000);
            } else {
                char ignored;
                (void)!::read(control[0], &ignored, 1);
            }
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(control[0]);
        m_control = control[1];
        char answer = 'n';
        m_locked = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }

    bool locked() const { return m_locked; }

    // Commits and ends the other process; answers whether it ended normally.
    bool release()
    {
        if (m_control >= 0)
            ::close(m_control);
        m_control = -1;
        int status = 0;
        const bool ended = m_pid > 0 && ::waitpid(m_pid, &status, 0) == m_pid;
        m_pid = -1;
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    ~LockingProcess() { release(); }

private:
    pid_t m_pid = -1;
    int m_control = -1;
    bool m_locked = false;
};

} // namespace

TEST(PreferencesFaults, ReadOnlyDocumentsKeepTheStoredPreferencesAndTheProgramGoesOn)
{
    TestContainer container;
    storeUsersRow(container);
    const QByteArray before = fileContents(container.databaseFile());

    const ChildOutcome outcome = runInChild([&] {
        const QString how = makeReadOnlyForThisProcess(container.documents());
        if (how.isEmpty())
            return QStringLiteral("skip");
        preferences::startDatabase();
        const QString started = memory();
        changeOnSettingsScreen();
        appear();
        preferences::executeStatement(preferences::switchStatement(preferences::Switch::AutoShutOff, false));
        preferences::readRow(processRow2);
        return started + u'\n' + memory();
    });
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
    if (outcome.answer == QLatin1String("skip"))
        GTEST_SKIP() << "neither a private read-only mount nor an unprivileged uid is available";
    const QStringList lines = outcome.answer.split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    // The stored row is read; the write-back cannot be stored, and the read that
    // follows it brings the stored values back.
    EXPECT_EQ(lines[0], "1 0 1 30 2 0 12 150");
    EXPECT_EQ(lines[1], "1 0 1 30 2 0 12 150");
    EXPECT_EQ(fileContents(container.databaseFile()), before);
    EXPECT_EQ(sqliteRows(container.databaseFile()), QList<QStringList> { storedRow });
}

TEST(PreferencesFaults, FirstStartInReadOnlyDocumentsRunsOnTheFallbackValues)
{
    TestContainer container;
    const ChildOutcome outcome = runInChild([&] {
        if (makeReadOnlyForThisProcess(container.documents()).isEmpty())
            return QStringLiteral("skip");
        preferences::startDatabase();
        changeOnSettingsScreen();
        appear();
        preferences::executeStatement(preferences::switchStatement(preferences::Switch::PlayAudio, false));
        return memory();
    });
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
    if (outcome.answer == QLatin1String("skip"))
        GTEST_SKIP() << "neither a private read-only mount nor an unprivileged uid is available";
    // Nothing could be stored or read, so memory keeps the fallbacks and what the
    // settings screen set.
    EXPECT_EQ(outcome.answer, "1 1 0 45 7 1 9 0");
    EXPECT_FALSE(QFile::exists(container.databaseFile()));
}

TEST(PreferencesFaults, MissingDocumentsOrContainerRunOnTheFallbackValues)
{
    for (const bool wholeContainer : { false, true }) {
        TestContainer container;
        QDir(container.documents()).removeRecursively();
        if (wholeContainer)
            foundation::setHomeDirectory(container.home() + QStringLiteral("/gone"));
        preferences::startDatabase();
        EXPECT_EQ(memory(), "1 1 0 0 0 1 5 0") << wholeContainer;
        changeOnSettingsScreen();
        appear();
        EXPECT_EQ(memory(), "1 1 0 45 7 1 9 0") << wholeContainer;
        // The store makes no directory of its own.
        EXPECT_FALSE(QFile::exists(container.documents())) << wholeContainer;
    }
}

TEST(PreferencesFaults, ADatabaseHeldExclusivelyByAnotherProcessIsLeftIntactAndWrittenLater)
{
    TestContainer container;
    storeUsersRow(container);
    preferences::startDatabase();
    changeOnSettingsScreen();
    {
        LockingProcess other(container.databaseFile(), "BEGIN EXCLUSIVE");
        ASSERT_TRUE(other.locked());
        // Neither the write-back nor the read can reach the file: the call returns,
        // and memory keeps what the settings screen set.
        appear();
        EXPECT_EQ(memory(), "1 0 1 45 7 0 9 150");
        ASSERT_TRUE(other.release());
    }
    EXPECT_TRUE(integrityOk(container.databaseFile()));
    EXPECT_EQ(sqliteRows(container.databaseFile()),
        (QList<QStringList> { { "1", "0", "1", "30", "2", "9", "12" } }));
    // The next appearance stores the values that memory kept.
    appear();
    EXPECT_EQ(sqliteRows(container.databaseFile()),
        (QList<QStringList> { { "1", "0", "1", "45", "7", "9", "9" } }));
    EXPECT_EQ(memory(), "1 0 1 45 7 9 9 465");
}

TEST(PreferencesFaults, AWriteBackDuringAnotherProcesssWriteNeitherHangsNorDamagesTheFile)
{
    TestContainer container;
    storeUsersRow(container);
    preferences::startDatabase();
    changeOnSettingsScreen();
    {
        // The other process has begun a write and keeps it open: reads still see the
        // committed row, updates cannot be made.
        LockingProcess other(container.databaseFile(), "BEGIN IMMEDIATE");
        ASSERT_TRUE(other.locked());
        appear();
        preferences::executeStatement(preferences::switchStatement(preferences::Switch::ContinousPlay, true));
        ASSERT_TRUE(other.release());
    }
    EXPECT_TRUE(integrityOk(container.databaseFile()));
    EXPECT_EQ(sqliteRows(container.databaseFile()),
        (QList<QStringList> { { "1", "0", "1", "30", "2", "9", "12" } }));
}

// A lock that another process holds only for a moment (a backup tool, a second
// instance storing a switch) should not cost the user the values of the settings
// screen: the write-back waits for it, within a bound.
TEST(PreferencesFaults, AWriteBackWaitsOutABriefLockOfAnotherProcess)
{
    TestContainer container;
    storeUsersRow(container);
    preferences::startDatabase();
    changeOnSettingsScreen();
    {
        // Held for a small part of the wait, so that a slow machine still frees it in time.
        LockingProcess other(container.databaseFile(), "BEGIN IMMEDIATE", 50);
        ASSERT_TRUE(other.locked());
        appear();
        ASSERT_TRUE(other.release());
    }
    EXPECT_EQ(sqliteRows(container.databaseFile()),
        (QList<QStringList> { { "1", "0", "1", "45", "7", "9", "9" } }));
    EXPECT_EQ(memory(), "1 0 1 45 7 9 9 465");
}

// A first start on a full disk: opening the database makes an empty file, and the
// table cannot be written. Once there is room again the preferences are stored: an
// empty file is provisioned like a missing one, instead of keeping every later
// start on the fallback values and every switch unstored.
TEST(PreferencesFaults, AFirstStartOnAFullDiskStoresThePreferencesOnceThereIsRoom)
{
    TestContainer container;
    const QByteArray documents = QFile::encodeName(container.documents());
    const ChildOutcome outcome = runInChild([&] {
        // A private file system of one page for the documents directory.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", documents.constData(), "tmpfs", 0, "size=4k") != 0)
            return QStringLiteral("skip");
        preferences::startDatabase();
        const QString fileAfterFullStart = QString::number(QFileInfo(container.databaseFile()).size());
        // Room again, then a later start that turns auto shut-off on and appears.
        ::mount("tmpfs", documents.constData(), "tmpfs", MS_REMOUNT, "size=1m");
        resetSharedStateForTesting();
        preferences::startDatabase();
        preferences::executeStatement(preferences::switchStatement(preferences::Switch::AutoShutOff, true));
        appear();
        // And the start after that.
        resetSharedStateForTesting();
        preferences::startDatabase();
        return fileAfterFullStart + u' ' + text(strAuto);
    });
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
    if (outcome.answer == QLatin1String("skip"))
        GTEST_SKIP() << "no private mount namespace for a small file system";
    EXPECT_EQ(outcome.answer, "0 1");
}

TEST(PreferencesFaults, ADatabaseReplacedByABrokenFileBetweenRunsIsNeitherFatalNorDestroyed)
{
    // A real database to break in several ways.
    QByteArray real;
    {
        TestContainer source;
        storeUsersRow(source);
        sqliteRun(
            source.databaseFile(), "CREATE TABLE padding (x); INSERT INTO padding VALUES (randomblob(9000))");
        real = fileContents(source.databaseFile());
    }
    ASSERT_GT(real.size(), 8192);
    QByteArray damagedPages = real;
    for (qsizetype i = 4096; i < damagedPages.size(); ++i)
        damagedPages[i] = static_cast<char>(i * 131);

    struct Case {
        const char* what;
        QByteArray bytes;
        bool unchanged; // no statement can succeed on it, so the bytes stay as they are
    };
    const Case cases[] = {
        { "random bytes", QByteArray(5000, '\x5a'), true },
        { "zero length", QByteArray(), false },
        { "truncated to its first page", real.left(4096), false },
        { "truncated mid-page", real.left(6000), false },
        { "pages overwritten", damagedPages, false },
        { "header only", real.left(100), true },
    };
    for (const Case& c : cases) {
        TestContainer container;
        container.writeFile(container.databaseFile(), c.bytes);
        const ChildOutcome outcome = runInChild([&] {
            preferences::startDatabase();
            const QString started = memory();
            changeOnSettingsScreen();
            appear();
            preferences::executeStatement(
                preferences::switchStatement(preferences::Switch::AutoShutOff, true));
            preferences::readRow(processRow2);
            return started;
        });
        EXPECT_TRUE(outcome.finished) << c.what << ": " << outcome.failure.toStdString();
        EXPECT_TRUE(QFile::exists(container.databaseFile())) << c.what;
        if (c.unchanged) {
            EXPECT_EQ(fileContents(container.databaseFile()), c.bytes) << c.what;
        }
    }
}

// A database file is outside input: one whose pref is a view that never ends (rows
// without end, or a count that never finishes) must not hang the start or the
// settings screen's return. Every access is bounded in time.
TEST(PreferencesFaults, APrefViewThatNeverEndsDoesNotHangTheProgram)
{
    const char* views[] = {
        "CREATE VIEW pref AS WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) "
        "SELECT '1', '1', '1', '30', '2', '1', '7' FROM r",
        "CREATE VIEW pref AS WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) "
        "SELECT count(*), 0, 0, 0, 0, 0, 0 FROM r",
    };
    for (const char* view : views) {
        SCOPED_TRACE(view);
        TestContainer container;
        sqliteRun(container.databaseFile(), view);
        const QByteArray before = fileContents(container.databaseFile());
        const ChildOutcome outcome = runInChild(
            [&] {
                preferences::startDatabase();
                changeOnSettingsScreen();
                appear();
                return QStringLiteral("done");
            },
            30);
        EXPECT_TRUE(outcome.finished) << outcome.failure.toStdString();
        EXPECT_EQ(fileContents(container.databaseFile()), before) << "the file is left as it was";
    }
}

// An entry at the settings file's path that is not a regular file (a symbolic link,
// dangling or not, a directory, a FIFO) is no place to keep preferences: SQLite
// would follow a link and create its target outside the documents directory, or
// fail on it at every start, so that no preference could ever be stored. It is
// moved aside in the documents directory, kept as it was, and the settings file is
// provisioned anew.
TEST(PreferencesFaults, AnEntryThatIsNotARegularFileAtTheDatabasePathIsMovedAsideAndTheFileProvisioned)
{
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("settings.db"));
    const QString missingDirectory = elsewhere.filePath(QStringLiteral("gone/settings.db"));
    sqliteRun(elsewhere.filePath(QStringLiteral("linked.db")), createPref);
    const QByteArray linkedBefore = fileContents(elsewhere.filePath(QStringLiteral("linked.db")));

    enum Kind { Link, Directory, Fifo };
    const struct {
        const char* what;
        Kind kind;
        QString target;
    } cases[] = {
        { "a dangling link out of the documents directory", Link, outside },
        { "a dangling link into a missing directory", Link, missingDirectory },
        { "a link to a database elsewhere", Link, elsewhere.filePath(QStringLiteral("linked.db")) },
        { "a directory", Directory, {} },
        { "a FIFO", Fifo, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestContainer container;
        const QByteArray path = QFile::encodeName(container.databaseFile());
        if (c.kind == Link) {
            ASSERT_EQ(::symlink(QFile::encodeName(c.target).constData(), path.constData()), 0);
        }
        if (c.kind == Directory) {
            QDir().mkpath(container.databaseFile());
            container.writeFile(container.databaseFile() + QStringLiteral("/kept"), "kept");
        }
        if (c.kind == Fifo) {
            ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
        }

        const ChildOutcome outcome = runInChild(
            [&] {
                preferences::startDatabase();
                preferences::executeStatement(
                    preferences::switchStatement(preferences::Switch::AutoShutOff, true));
                changeOnSettingsScreen();
                appear();
                return memory();
            },
            30);
        ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
        EXPECT_EQ(outcome.answer, "0 1 1 45 7 1 9 465");
        struct stat info { };
        ASSERT_EQ(::lstat(path.constData(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(sqliteRows(container.databaseFile()),
            (QList<QStringList> { { "0", "1", "1", "45", "7", "1", "9" } }));

        // Nothing was made outside the documents directory, nothing there was changed,
        // and the entry itself is kept beside the new file.
        EXPECT_FALSE(QFileInfo::exists(outside));
        EXPECT_FALSE(QFileInfo::exists(missingDirectory));
        EXPECT_EQ(fileContents(elsewhere.filePath(QStringLiteral("linked.db"))), linkedBefore);
        const QStringList documents
            = QDir(container.documents())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        ASSERT_EQ(documents.size(), 2) << documents.join(u' ').toStdString();
        const QString aside = container.documents() + u'/'
            + (documents[0] == QLatin1String("_settings.db") ? documents[1] : documents[0]);
        const QFileInfo asideInfo(aside);
        if (c.kind == Link) {
            EXPECT_EQ(asideInfo.symLinkTarget(), c.target);
        }
        if (c.kind == Directory) {
            EXPECT_EQ(fileContents(aside + QStringLiteral("/kept")), "kept");
        }
        if (c.kind == Fifo) {
            ASSERT_EQ(::lstat(QFile::encodeName(aside).constData(), &info), 0);
            EXPECT_TRUE(S_ISFIFO(info.st_mode));
        }
    }
}

// Another program holds the file's lock for longer than the wait while the program
// starts, so the start's row read gets nothing and the texts stay absent. The first
// appearance, once the lock is gone, must not store "no value" over the user's timer
// and delay: a text that was never read is not written back.
TEST(PreferencesFaults, AWriteBackAfterAFailedStartReadKeepsTheStoredTimerAndDelay)
{
    TestContainer container;
    storeUsersRow(container);
    {
        LockingProcess other(container.databaseFile(), "BEGIN EXCLUSIVE");
        ASSERT_TRUE(other.locked());
        preferences::startDatabase();
        EXPECT_EQ(memory(), "(absent) (absent) (absent) (absent) (absent) (absent) (absent) 0");
        ASSERT_TRUE(other.release());
    }
    appear();
    EXPECT_EQ(sqliteRows(container.databaseFile()),
        (QList<QStringList> { { "1", "0", "1", "30", "2", "9", "12" } }));
    EXPECT_EQ(memory(), "1 0 1 30 2 9 12 150");

    // A text that is held is still stored, beside one that is not.
    tHoldS.reset();
    tHoldM = QStringLiteral("4");
    strDelay.reset();
    appear();
    EXPECT_EQ(sqliteRows(container.databaseFile()),
        (QList<QStringList> { { "1", "0", "1", "30", "4", "9", "12" } }));
}

namespace {

// The peak resident memory of this process so far, in KiB.
long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
    }
    return -1;
}

} // namespace

// A settings file of a few KiB whose pref is a view building huge texts (one column
// far longer than any setting, or many columns each of a mere MiB, so the row as a
// whole is huge), or a stored text far longer than any setting. Reading it must not take the machine's
// memory, and a row that big is a failed read: memory keeps no text of it, and nothing is written back over
// it.
TEST(PreferencesFaults, ASettingsFileThatBuildsHugeTextsIsAFailedReadInBoundedMemory)
{
    QString manyColumns = QStringLiteral("CREATE VIEW pref AS SELECT '1', '1', '1', '30', '2', '1', '7'");
    for (int i = 0; i < 300; ++i)
        manyColumns += QStringLiteral(", printf('%.*c', 1000000, 'x')");
    const QByteArray files[] = {
        "CREATE VIEW pref AS SELECT hex(zeroblob(50000000)), '1', '1', '30', '2', '1', '7'",
        manyColumns.toUtf8(),
        // Not crafted, only edited: a stored delay of two million characters.
        QByteArray(createPref)
            + "; INSERT INTO pref VALUES ('1', '0', '1', '30', '2', '0', printf('%.*c', 2000000, '9'))",
    };
    for (const QByteArray& file : files) {
        SCOPED_TRACE(file.left(80).toStdString());
        TestContainer container;
        sqliteRun(container.databaseFile(), file.constData());
        const QList<QStringList> storedBefore = sqliteRows(container.databaseFile());
        const ChildOutcome outcome = runInChild([&] {
            const long before = peakResidentKiB();
            preferences::startDatabase();
            const QString started = memory();
            appear();
            preferences::readRow(processRow2);
            // A huge text is told by its length, not shown.
            const auto brief
                = [](QString line) { return line.size() > 200 ? QString::number(line.size()) : line; };
            return brief(started) + u'\n' + brief(memory()) + u'\n'
                + QString::number((peakResidentKiB() - before) / 1024);
        });
        ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
        const QStringList lines = outcome.answer.split(u'\n');
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0], "(absent) (absent) (absent) (absent) (absent) (absent) (absent) 0");
        EXPECT_EQ(lines[1], lines[0]);
        EXPECT_LT(lines[2].toLong(), 64) << "MiB more resident memory at the peak";
        EXPECT_TRUE(sqliteRows(container.databaseFile()) == storedBefore)
            << "the stored row is left as it was";
    }
}

namespace {

// Runs the database start in several processes at the same moment (each waits for
// the others at a barrier), as several first starts on one container would, and
// answers what each one holds in memory afterwards.
QStringList startTogether(int processes)
{
    int barrier[2];
    if (::pipe(barrier) != 0)
        return {};
    std::vector<std::pair<pid_t, int>> children;
    for (int i = 0; i < processes; ++i) {
        int answer[2];
        if (::pipe(answer) != 0)
            break;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(barrier[1]);
            ::close(answer[0]);
            ::alarm(30);
            char ignored;
            (void)!::read(barrier[0], &ignored, 1);
            preferences::startDatabase();
            const QByteArray held = memory().toUtf8();
            (void)!::write(answer[1], held.constData(), static_cast<size_t>(held.size()));
            ::_exit(0);
        }
        ::close(answer[1]);
        children.emplace_back(pid, answer[0]);
    }
    ::close(barrier[0]);
    ::close(barrier[1]); // every child goes at once
    QStringList held;
    for (const auto& [pid, fd] : children) {
        QByteArray text;
        char buffer[256];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            text.append(buffer, n);
        ::close(fd);
        ::waitpid(pid, nullptr, 0);
        held.append(QString::fromUtf8(text));
    }
    return held;
}

} // namespace

// Several first starts at the same moment, with the template and without it: the
// file is provisioned once, whole, and each start reads that one row. The start that
// loses the race finds a complete file and adds nothing to it: a second row, the
// last one read, would override the template's choices at every later start.
TEST(PreferencesFaults, FirstStartsAtTheSameMomentProvisionOneRow)
{
    for (const bool withTemplate : { true, false }) {
        SCOPED_TRACE(withTemplate ? "with the template" : "without a template");
        const QStringList row = withTemplate ? storedRow : QStringList { "0", "1", "0", "0", "0", "1", "5" };
        const QString held
            = withTemplate ? QStringLiteral("1 0 1 30 2 0 12 150") : QStringLiteral("0 1 0 0 0 1 5 0");
        for (int round = 0; round < 40; ++round) {
            SCOPED_TRACE(round);
            TestContainer container;
            if (withTemplate) {
                const QString templateFile = container.appDir() + QStringLiteral("/pref.db");
                sqliteRun(templateFile, createPref);
                sqliteRun(templateFile, "INSERT INTO pref VALUES ('1', '0', '1', '30', '2', '0', '12')");
            }
            const QStringList memories = startTogether(4);
            ASSERT_EQ(sqliteRows(container.databaseFile()), QList<QStringList> { row });
            ASSERT_EQ(memories, QStringList(4, held));
            ASSERT_EQ(
                QDir(container.documents()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                QStringList { "_settings.db" });
        }
    }
}

namespace {

// A database in write-ahead-log mode whose last changes are still in its log: the
// log (and its index) as a killed program leaves them, copied aside while the
// connection was open. Answers the leftovers' contents by suffix.
std::map<QString, QByteArray> leftoversOf(const QString& path, const char* statements)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
    sqlite3_exec(db, statements, nullptr, nullptr, nullptr);
    std::map<QString, QByteArray> leftovers;
    for (const QString& suffix : { QStringLiteral("-wal"), QStringLiteral("-shm") })
        leftovers[suffix] = fileContents(path + suffix);
    sqlite3_close(db);
    return leftovers;
}

// A rollback journal of a transaction that never ended, as a crash leaves it.
QByteArray hotJournalOf(const QString& path)
{
    sqliteRun(path, createPref);
    sqliteRun(path, "INSERT INTO pref VALUES ('1', '1', '1', '59', '99', '1', '77')");
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; UPDATE pref SET delay=printf('%.*c', 20000, '8')", nullptr,
        nullptr, nullptr);
    const QByteArray journal = fileContents(path + QStringLiteral("-journal"));
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return journal;
}

} // namespace

// The settings file is gone but its journal or log is still there (the file deleted
// by hand, or a log from another database put beside it). The file provisioned anew,
// from the template or by the creation step, holds its own row and nothing merged in
// from the leftovers, which are kept aside.
TEST(PreferencesFaults, LeftoversBesideAMissingSettingsFileAreMovedAsideBeforeANewFileTakesItsPlace)
{
    QTemporaryDir elsewhere;
    const QString earlier = elsewhere.filePath(QStringLiteral("earlier.db"));
    const QString other = elsewhere.filePath(QStringLiteral("other.db"));
    const QString crashed = elsewhere.filePath(QStringLiteral("crashed.db"));
    const std::map<QString, QByteArray> earlierLog = leftoversOf(earlier,
        "CREATE TABLE pref ('play' CHAR(1), 'cplay' CHAR(1), 'auto' CHAR(1), 'seconds' CHAR(2), "
        "'minutes' CHAR(3), 'webviewer' CHAR(1), 'delay' CHAR(4)); "
        "INSERT INTO pref VALUES ('1', '1', '1', '59', '99', '1', '77')");
    const std::map<QString, QByteArray> otherLog
        = leftoversOf(other, "CREATE TABLE other (x); INSERT INTO other VALUES (printf('%.*c', 9000, 'o'))");
    const std::map<QString, QByteArray> journal = { { QStringLiteral("-journal"), hotJournalOf(crashed) } };
    ASSERT_FALSE(earlierLog.at(QStringLiteral("-wal")).isEmpty());
    ASSERT_FALSE(journal.at(QStringLiteral("-journal")).isEmpty());

    const struct {
        const char* what;
        const std::map<QString, QByteArray>& leftovers;
    } cases[] = {
        { "the log of the earlier settings file", earlierLog },
        { "the log of another database", otherLog },
        { "the journal of a transaction that never ended", journal },
    };
    for (const auto& c : cases) {
        for (const bool withTemplate : { true, false }) {
            SCOPED_TRACE(std::string(c.what) + (withTemplate ? ", with the template" : ", without one"));
            TestContainer container;
            if (withTemplate) {
                const QString templateFile = container.appDir() + QStringLiteral("/pref.db");
                sqliteRun(templateFile, createPref);
                sqliteRun(templateFile, "INSERT INTO pref VALUES ('1', '0', '1', '30', '2', '0', '12')");
            }
            for (const auto& [suffix, bytes] : c.leftovers)
                container.writeFile(container.databaseFile() + suffix, bytes);

            const ChildOutcome outcome = runInChild([&] {
                preferences::startDatabase();
                const QString started = memory();
                preferences::executeStatement(
                    preferences::switchStatement(preferences::Switch::ContinousPlay, true));
                appear();
                return started + u'\n' + memory();
            });
            ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
            const QString row
                = withTemplate ? QStringLiteral("1 0 1 30 2 0 12 150") : QStringLiteral("0 1 0 0 0 1 5 0");
            const QString stored = withTemplate ? QStringLiteral("1 1 1 30 2 0 12 150") : row;
            EXPECT_EQ(outcome.answer, row + u'\n' + stored);
            EXPECT_TRUE(integrityOk(container.databaseFile()));
            for (const auto& [suffix, bytes] : c.leftovers) {
                EXPECT_EQ(
                    fileContents(container.databaseFile() + suffix + QStringLiteral(".moved-aside")), bytes)
                    << suffix.toStdString() << " is kept aside as it was";
            }
        }
    }
}

// A link put at the settings path while the program runs: the next access (a
// write-back, a row read, a switch) moves it aside as the start does, makes and
// follows nothing outside the documents directory, and leaves a linked database
// elsewhere as it is.
TEST(PreferencesFaults, ALinkPutAtTheSettingsPathWhileTheProgramRunsIsMovedAsideAtTheNextAccess)
{
    QTemporaryDir elsewhere;
    const QString linked = elsewhere.filePath(QStringLiteral("linked.db"));
    sqliteRun(linked, createPref);
    sqliteRun(linked, "INSERT INTO pref VALUES ('1', '1', '1', '59', '99', '1', '77')");
    const QByteArray linkedBefore = fileContents(linked);
    const struct {
        const char* what;
        QString target;
    } links[] = {
        { "a dangling link out of the documents directory", elsewhere.filePath(QStringLiteral("made.db")) },
        { "a dangling link into a missing directory", elsewhere.filePath(QStringLiteral("gone/made.db")) },
        { "a link to a database elsewhere", linked },
    };
    const struct {
        const char* what;
        std::function<void()> access;
    } accesses[] = {
        { "the write-back", [] { preferences::writeBack(); } },
        { "a row read", [] { preferences::readRow(processRow2); } },
        { "a switch",
            [] {
                preferences::executeStatement(
                    preferences::switchStatement(preferences::Switch::AutoShutOff, true));
            } },
    };
    for (const auto& link : links) {
        for (const auto& access : accesses) {
            SCOPED_TRACE(std::string(link.what) + ", then " + access.what);
            TestContainer container;
            const QByteArray path = QFile::encodeName(container.databaseFile());
            const ChildOutcome outcome = runInChild([&] {
                preferences::startDatabase();
                ::unlink(path.constData());
                if (::symlink(QFile::encodeName(link.target).constData(), path.constData()) != 0)
                    return QStringLiteral("no link");
                changeOnSettingsScreen();
                access.access();
                return memory();
            });
            ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
            EXPECT_EQ(outcome.answer, "0 1 0 45 7 1 9 0") << "memory is as the access left it";
            struct stat info { };
            ASSERT_EQ(::lstat(path.constData(), &info), 0);
            EXPECT_TRUE(S_ISREG(info.st_mode));
            EXPECT_EQ(QFileInfo(container.databaseFile() + QStringLiteral(".moved-aside")).symLinkTarget(),
                link.target);
            EXPECT_EQ(fileContents(linked), linkedBefore);
            EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath(QStringLiteral("made.db"))));
            EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath(QStringLiteral("gone"))));
        }
    }
}

// A link put where SQLite makes the settings file's journal: SQLite will not make
// a journal through it, so every change would fail and be lost. It is moved aside
// like a link at the file's own name, and the journal made beside the file.
TEST(PreferencesFaults, ALinkAtTheJournalsNameIsMovedAsideBeforeTheJournalIsMade)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("journal"));
    TestContainer container;
    const QByteArray journal = QFile::encodeName(container.databaseFile() + QStringLiteral("-journal"));
    const ChildOutcome outcome = runInChild([&] {
        preferences::startDatabase();
        if (::symlink(QFile::encodeName(target).constData(), journal.constData()) != 0)
            return QStringLiteral("no link");
        changeOnSettingsScreen();
        appear();
        return memory();
    });
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.answer, "0 1 0 45 7 1 9 465");
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(QFileInfo(QFile::decodeName(journal) + QStringLiteral(".moved-aside")).symLinkTarget(), target);
    EXPECT_EQ(sqliteRows(container.databaseFile()),
        (QList<QStringList> { { "0", "1", "0", "45", "7", "1", "9" } }));
}
