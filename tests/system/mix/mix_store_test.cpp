// The saved mixes' table in the settings file: what is saved comes back, a taken
// name is refused, and a table that is not ours, or does not read, is set aside
// whole while the preferences' row stays exactly as it was.
#include "support/Container.h"
#include "system/mix/MixStore.h"
#include "system/preferences/PreferencesTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Gives each test a new directory whose settings file holds the preferences table with one row and
// no table of mixes, so the store starts from a file it has not written to yet.
class MixStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test's body from running.
        ASSERT_TRUE(dir.isValid());
        // These values must stay equal to preferencesRow(), which the tests compare against
        // afterwards.
        const QByteArray sql = QByteArray(preferences::createTableStatement)
            + "; INSERT INTO pref VALUES ('1', '0', '1', '30', '12', '1', '5');";
        sqliteRun(file, sql.constData());
    }

    // Every row of a table, each column as text.
    QList<QStringList> rowsOf(const QString& table) const
    {
        // A table that is missing or cannot be read gives an empty list, not a failure. A NULL
        // column becomes a null QString, which compares equal to an empty one.
        QList<QStringList> rows;
        sqlite3* db = nullptr;
        sqlite3_open(file.toUtf8().constData(), &db);
        sqlite3_stmt* statement = nullptr;
        // The quotes are needed for names such as "mixes.set-aside", where SQL would otherwise
        // read the dot and the hyphen as syntax.
        const QByteArray sql = "SELECT * FROM \"" + table.toUtf8() + "\"";
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                QStringList row;
                for (int c = 0; c < sqlite3_column_count(statement); ++c)
                    row.append(
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c))));
                rows.append(row);
            }
        }
        // Finalized before the close, since sqlite3_close() refuses while a statement is open; a
        // null statement is accepted.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    }

    static const QStringList& preferencesRow()
    {
        static const QStringList row { "1", "0", "1", "30", "12", "1", "5" };
        return row;
    }

    // Declaration order is initialization order: `file` is made from `dir`, and `store` from
    // `file`.
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("_settings.db"));
    MixStore store { file };
};

// The levels take in both ends, 0 and 100, and the sounds are in no alphabetical order, so a load
// that sorted them would show.
const MixStore::Mix kNight { "Night",
    { { "Rain", "wav", 100 }, { "Wind", "mp3", 35 }, { "Fire", "wav", 0 } } };

} // namespace

TEST_F(MixStoreTest, SavedMixesComeBackInOrderWithTheirLevelsAndGoWhenDeleted)
{
    EXPECT_TRUE(store.names().isEmpty());
    ASSERT_EQ(store.save(kNight), MixStore::SaveResult::Saved);
    // Quotes and SQL in a name are stored as typed.
    const MixStore::Mix odd { "it's; DROP TABLE pref; --", { { "Ocean Waves", "mp3", 50 } } };
    ASSERT_EQ(store.save(odd), MixStore::SaveResult::Saved);
    ASSERT_EQ(store.save({ "evening", { { "Rain", "wav", 70 } } }), MixStore::SaveResult::Saved);
    // Alphabetical whatever the letter case: e, i, N. Byte order and the order of saving would
    // both put "Night" first.
    EXPECT_EQ(store.names(), (QStringList { "evening", odd.name, "Night" }));

    const std::optional<MixStore::Mix> night = store.load(QStringLiteral("Night"));
    ASSERT_TRUE(night);
    // Fatal, because the loop below indexes three sounds.
    ASSERT_EQ(night->sounds.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(night->sounds[i].name, kNight.sounds[i].name);
        EXPECT_EQ(night->sounds[i].type, kNight.sounds[i].type);
        EXPECT_EQ(night->sounds[i].level, kNight.sounds[i].level);
    }
    EXPECT_FALSE(store.load(QStringLiteral("night"))) << "names are told apart by letter case";

    EXPECT_TRUE(store.remove(QStringLiteral("Night")));
    EXPECT_FALSE(store.remove(QStringLiteral("Night")));
    EXPECT_EQ(store.names(), (QStringList { "evening", odd.name }));
    // The DROP TABLE inside the odd name must not have run.
    EXPECT_EQ(sqliteRows(file), QList<QStringList> { preferencesRow() });
}

TEST_F(MixStoreTest, ATakenNameIsRefusedAndTheMixSavedUnderItStays)
{
    ASSERT_EQ(store.save(kNight), MixStore::SaveResult::Saved);
    EXPECT_EQ(store.save({ "Night", { { "Birdsong", "wav", 10 } } }), MixStore::SaveResult::NameTaken);
    const std::optional<MixStore::Mix> night = store.load(QStringLiteral("Night"));
    ASSERT_TRUE(night);
    // Replacing the mix would leave one sound, adding to it four; three with "Rain" in front means
    // that nothing was written.
    EXPECT_EQ(night->sounds.size(), 3u);
    EXPECT_EQ(night->sounds.front().name, QStringLiteral("Rain"));
}

// Each table is set aside whole, under a free name, and a new one is made; the
// preferences never change.
TEST_F(MixStoreTest, AForeignOrDamagedTableIsSetAsideAndTheStoreGoesOn)
{
    struct Case {
        const char* what;
        const char* sql;
    };
    // The first table has the wrong columns. The other three have the right column names and one
    // bad value each, so the store has to look at the rows as well.
    const Case cases[] = {
        { "other columns",
            "CREATE TABLE mixes (title TEXT, sounds TEXT); INSERT INTO mixes VALUES ('a', 'b');" },
        { "a level beyond 100",
            "CREATE TABLE mixes (name TEXT, position INTEGER, sound TEXT, type TEXT, level INTEGER);"
            "INSERT INTO mixes VALUES ('Night', 0, 'Rain', 'wav', 150);" },
        { "a level that is text",
            "CREATE TABLE mixes (name TEXT, position INTEGER, sound TEXT, type TEXT, level);"
            "INSERT INTO mixes VALUES ('Night', 0, 'Rain', 'wav', 'loud');" },
        { "no sound",
            "CREATE TABLE mixes (name TEXT, position INTEGER, sound TEXT, type TEXT, level INTEGER);"
            "INSERT INTO mixes VALUES ('Night', 0, NULL, 'wav', 50);" },
    };
    // Counts across the cases, as the tables set aside stay in the file: the first becomes
    // "mixes.set-aside", the second "mixes.set-aside-2", and so on.
    int setAside = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the table that the previous case's save made; with it in place, this case's
        // CREATE TABLE would fail.
        sqliteRun(file, "DROP TABLE IF EXISTS mixes");
        sqliteRun(file, c.sql);
        // Read before the store is asked anything, as names() on the next line is what moves the
        // table away.
        const QList<QStringList> before = rowsOf(QStringLiteral("mixes"));
        EXPECT_TRUE(store.names().isEmpty());
        ++setAside;
        const QString aside = setAside == 1 ? QStringLiteral("mixes.set-aside")
                                            : QStringLiteral("mixes.set-aside-%1").arg(setAside);
        EXPECT_EQ(rowsOf(aside), before) << "not kept as " << aside.toStdString();
        EXPECT_EQ(store.save(kNight), MixStore::SaveResult::Saved);
        EXPECT_EQ(store.names(), QStringList { "Night" });
        EXPECT_EQ(sqliteRows(file), QList<QStringList> { preferencesRow() });
    }
}

TEST_F(MixStoreTest, AFileThatIsNoDatabaseOrIsMissingGivesNoMixesAndIsLeftAsItIs)
{
    const QByteArray garbage(4096, 'x');
    {
        // The inner scope closes the file, so the bytes are on disk before the store opens it.
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(garbage);
    }
    EXPECT_TRUE(store.names().isEmpty());
    EXPECT_FALSE(store.load(QStringLiteral("Night")));
    // Failed and not NameTaken: a caller can tell a file it cannot use from a name it should
    // change.
    EXPECT_EQ(store.save(kNight), MixStore::SaveResult::Failed);
    EXPECT_FALSE(store.remove(QStringLiteral("Night")));
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    EXPECT_EQ(damaged.readAll(), garbage);

    // A settings file that is not there is not made: the preferences' start makes it.
    const QString missing = dir.filePath(QStringLiteral("none.db"));
    // SQLite's plain open creates a missing file once something is written, so the store must
    // refuse before that.
    EXPECT_EQ(MixStore(missing).save(kNight), MixStore::SaveResult::Failed);
    EXPECT_FALSE(QFile::exists(missing));
}
