// Makes the template preferences database that ships in the application
// directory as "pref.db": table pref with its seven text columns and one row.
// A new user's preferences start as a copy of it.
//
//   quorvale_prefdb OUTPUT

#include "system/preferences/PreferencesTable.h"

#include <cstdio>
#include <sqlite3.h>
#include <string>

namespace {

// The program's default row, except that play is '1': the first tap on a sound
// plays it in the seamless loop rather than once through the media player.
constexpr const char* insertRow = "INSERT INTO pref (play, cplay, auto, seconds, minutes, webviewer, delay) "
                                  "VALUES ('1', '1', '0', '0', '0', '1', '5')";

bool execute(sqlite3* db, const char* statement)
{
    char* error = nullptr;
    if (sqlite3_exec(db, statement, nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "quorvale_prefdb: %s\n", error ? error : sqlite3_errmsg(db));
    sqlite3_free(error);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvale_prefdb OUTPUT\n");
        return 2;
    }
    const std::string output = argv[1];
    const std::string temporary = output + ".part";
    std::remove(temporary.c_str());

    sqlite3* db = nullptr;
    bool ok = sqlite3_open(temporary.c_str(), &db) == SQLITE_OK;
    if (!ok)
        std::fprintf(
            stderr, "quorvale_prefdb: cannot create %s: %s\n", temporary.c_str(), sqlite3_errmsg(db));
    ok = ok && execute(db, preferences::createTableStatement) && execute(db, insertRow);
    ok = sqlite3_close(db) == SQLITE_OK && ok;
    if (!ok || std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::remove(temporary.c_str());
        std::fprintf(stderr, "quorvale_prefdb: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
