// A table of its own beside the preferences: values stored exactly (bound, never
// pasted), defaults while it is missing, and a damaged table set aside for the
// defaults, with `pref`, its one row and every other table left as they are.
#include "support/Container.h"
#include "system/preferences/NightSettings.h"
#include "system/preferences/PreferencesTable.h"
#include "system/preferences/SettingsTable.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class SettingsTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString sql = QString::fromLatin1(preferences::createTableStatement)
            + QStringLiteral("; INSERT INTO pref VALUES ('1', '0', '1', '30', '12', '1', '7');");
        sqliteRun(file(), sql.toUtf8().constData());
    }

    QString file() const { return container.databaseFile(); }

    // The names of the file's tables, in order.
    QStringList tables() const
    {
        QStringList names;
        sqlite3* db = nullptr;
        sqlite3_open(file().toUtf8().constData(), &db);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') ORDER BY name",
            -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            names.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return names;
    }

    void expectPrefUntouched() const
    {
        const QList<QStringList> rows = sqliteRows(file());
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.front(), (QStringList { "1", "0", "1", "30", "12", "1", "7" }));
    }

    TestContainer container;
};

} // namespace

TEST_F(SettingsTableTest, StoresTextsExactlyAndReadsThemBack)
{
    const preferences::SettingsTable table(file(), QStringLiteral("night"));
    EXPECT_TRUE(table.read().isEmpty()); // missing: the defaults, and nothing made
    EXPECT_FALSE(tables().contains(QStringLiteral("night")));
    const QString awkward = QStringLiteral("it's \"quoted\"; DROP TABLE pref; --");
    ASSERT_TRUE(table.write(QStringLiteral("a'key"), awkward));
    ASSERT_TRUE(table.write(QStringLiteral("other"), QStringLiteral("1")));
    ASSERT_TRUE(table.write(QStringLiteral("other"), QStringLiteral("2"))); // replaced
    const QHash<QString, QString> read = table.read();
    EXPECT_EQ(read.size(), 2);
    EXPECT_EQ(read.value(QStringLiteral("a'key")), awkward);
    EXPECT_EQ(read.value(QStringLiteral("other")), QStringLiteral("2"));
    expectPrefUntouched();
}

TEST_F(SettingsTableTest, ADamagedTableIsSetAsideAndTheDefaultsServe)
{
    struct Case {
        const char* what;
        const char* make;
    };
    const Case cases[] = {
        { "other columns",
            "CREATE TABLE night (name TEXT, setting TEXT); INSERT INTO night VALUES ('fade_out', 'whole');" },
        { "a third column",
            "CREATE TABLE night (key TEXT PRIMARY KEY, value TEXT, extra); INSERT INTO night VALUES "
            "('keep_awake', '0', 1);" },
        { "no primary key",
            "CREATE TABLE night (key TEXT, value TEXT); INSERT INTO night VALUES ('keep_awake', '0');" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sqliteRun(file(), "DROP TABLE IF EXISTS night; DROP TABLE IF EXISTS night_damaged;");
        sqliteRun(file(), c.make);
        preferences::readNightSettings(file());
        EXPECT_EQ(preferences::nightSettings().fadeOut, preferences::FadeOut::TenSeconds);
        EXPECT_TRUE(preferences::nightSettings().keepAwake);
        EXPECT_EQ(tables(), (QStringList { "night_damaged", "pref" }));
        expectPrefUntouched();
        // The next setting stored makes the table anew, and it is read back.
        preferences::storeKeepAwake(file(), false);
        preferences::readNightSettings(file());
        EXPECT_FALSE(preferences::nightSettings().keepAwake);
        EXPECT_EQ(tables(), (QStringList { "night", "night_damaged", "pref" }));
        expectPrefUntouched();
    }
}

// Values that are not ours (unknown, NULL, a number, a blob) leave their setting at
// its default; a view under the table's name is nobody's to replace.
TEST_F(SettingsTableTest, ValuesThatAreNotOneOfTheChoicesAreTheDefaults)
{
    sqliteRun(file(),
        "CREATE TABLE night (key TEXT PRIMARY KEY NOT NULL, value TEXT);"
        "INSERT INTO night VALUES ('fade_out', 'forever'), ('keep_awake', NULL), ('other', 'x');");
    preferences::readNightSettings(file());
    EXPECT_EQ(preferences::nightSettings().fadeOut, preferences::FadeOut::TenSeconds);
    EXPECT_TRUE(preferences::nightSettings().keepAwake);
    // A blob holding "0" is no text; a number is stored as its text, and 5 is no choice.
    sqliteRun(file(),
        "UPDATE night SET value = X'30' WHERE key = 'keep_awake'; UPDATE night SET value = 5 WHERE key = "
        "'fade_out';");
    preferences::readNightSettings(file());
    EXPECT_TRUE(preferences::nightSettings().keepAwake);
    EXPECT_EQ(preferences::nightSettings().fadeOut, preferences::FadeOut::TenSeconds);

    sqliteRun(file(), "DROP TABLE night; CREATE VIEW night AS SELECT 'keep_awake' AS key, '0' AS value;");
    preferences::readNightSettings(file());
    EXPECT_TRUE(preferences::nightSettings().keepAwake);
    preferences::storeKeepAwake(file(), false); // in memory only: the view stays
    EXPECT_EQ(tables(), (QStringList { "night", "pref" }));
    expectPrefUntouched();
}

TEST_F(SettingsTableTest, EachChoiceSurvivesARestart)
{
    using preferences::FadeOut;
    for (const FadeOut choice : { FadeOut::OneMinute, FadeOut::FiveMinutes, FadeOut::FifteenMinutes,
             FadeOut::WholeTimer, FadeOut::TenSeconds }) {
        preferences::storeFadeOut(file(), choice);
        preferences::nightSettings() = {};
        preferences::readNightSettings(file());
        EXPECT_EQ(preferences::nightSettings().fadeOut, choice);
    }
    expectPrefUntouched();
}

// A file that is no database, or none at all: the defaults, and no file made.
TEST_F(SettingsTableTest, NoDatabaseGivesTheDefaultsAndMakesNoFile)
{
    const QString missing = container.documents() + QStringLiteral("/missing.db");
    EXPECT_FALSE(preferences::SettingsTable(missing, QStringLiteral("night"))
                     .write(QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_FALSE(QFile::exists(missing));
    const QString garbage = container.documents() + QStringLiteral("/garbage.db");
    container.writeFile(garbage, QByteArray(4096, 'x'));
    EXPECT_TRUE(preferences::SettingsTable(garbage, QStringLiteral("night")).read().isEmpty());
    EXPECT_EQ(QFileInfo(garbage).size(), 4096);
}

TEST(FadeOutSeconds, IsNeverLongerThanTheTimerAndTenSecondsIsAsBefore)
{
    using preferences::FadeOut;
    using preferences::fadeOutSeconds;
    EXPECT_DOUBLE_EQ(fadeOutSeconds(FadeOut::TenSeconds, 90), 10);
    EXPECT_DOUBLE_EQ(fadeOutSeconds(FadeOut::TenSeconds, 8), 4); // half the timer
    EXPECT_DOUBLE_EQ(fadeOutSeconds(FadeOut::OneMinute, 3600), 60);
    EXPECT_DOUBLE_EQ(fadeOutSeconds(FadeOut::FiveMinutes, 3600), 300);
    EXPECT_DOUBLE_EQ(fadeOutSeconds(FadeOut::FifteenMinutes, 3600), 900);
    EXPECT_DOUBLE_EQ(fadeOutSeconds(FadeOut::FifteenMinutes, 120), 120);
    EXPECT_DOUBLE_EQ(fadeOutSeconds(FadeOut::WholeTimer, 3600), 3600);
    EXPECT_DOUBLE_EQ(fadeOutSeconds(FadeOut::WholeTimer, 0), 0);
    EXPECT_DOUBLE_EQ(fadeOutSeconds(FadeOut::OneMinute, -5), 0);
}
