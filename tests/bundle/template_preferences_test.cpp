// The template preferences shipped as pref.db in the application directory, which
// a new user's preferences are copied from.

#include "BuildTree.h"
#include "system/preferences/PreferencesTable.h"

#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows query(sqlite3* db, const char* statement)
{
    Rows rows;
    sqlite3_exec(
        db, statement,
        [](void* context, int count, char** values, char**) {
            auto* out = static_cast<Rows*>(context);
            out->emplace_back();
            for (int i = 0; i < count; ++i)
                out->back().push_back(values[i] ? values[i] : "<null>");
            return 0;
        },
        &rows, nullptr);
    return rows;
}

TEST(TemplatePreferences, HoldTheTableAndOneRowThatStartsWithTheLoopingPlayer)
{
    const std::string path = buildAppDir().toStdString() + "/pref.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << path;

    // The table is exactly the one the program creates itself, column order included.
    const Rows schema = query(db, "SELECT sql FROM sqlite_master WHERE type='table'");
    ASSERT_EQ(schema.size(), 1u);
    EXPECT_EQ(schema[0][0], preferences::createTableStatement);
    // And that table is pref with its seven text columns, in their order.
    const Rows columns = query(db, "SELECT name, type FROM pragma_table_info('pref')");
    EXPECT_EQ(columns,
        (Rows { { "play", "CHAR(1)" }, { "cplay", "CHAR(1)" }, { "auto", "CHAR(1)" },
            { "seconds", "CHAR(2)" }, { "minutes", "CHAR(3)" }, { "webviewer", "CHAR(1)" },
            { "delay", "CHAR(4)" } }));

    // Stored as text, as the program's own statements store them.
    const Rows rows = query(db,
        "SELECT play, cplay, auto, seconds, minutes, webviewer, delay, typeof(play), typeof(delay) FROM "
        "pref");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::vector<std::string> { "1", "1", "0", "0", "0", "1", "5", "text", "text" }));
    sqlite3_close(db);
}

} // namespace
