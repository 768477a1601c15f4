#include "system/mix/MixStore.h"

#include <sqlite3.h>

namespace {

constexpr const char* kCreateStatement = "CREATE TABLE IF NOT EXISTS mixes (name TEXT NOT NULL, "
                                         "position INTEGER NOT NULL, sound TEXT NOT NULL, type TEXT NOT "
                                         "NULL, level INTEGER NOT NULL, PRIMARY KEY (name, position))";
const QStringList kColumns { QStringLiteral("name"), QStringLiteral("position"), QStringLiteral("sound"),
    QStringLiteral("type"), QStringLiteral("level") };

// One prepared statement with its values bound, finalized when it goes.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr); }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_statement != nullptr; }
    Statement& bind(int index, const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(m_statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(int index, int value)
    {
        sqlite3_bind_int(m_statement, index, value);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int step() { return m_statement ? sqlite3_step(m_statement) : SQLITE_ERROR; }
    bool run() { return step() == SQLITE_DONE; }
    int type(int column) const { return sqlite3_column_type(m_statement, column); }
    int integer(int column) const { return sqlite3_column_int(m_statement, column); }
    QString text(int column) const
    {
        const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return utf8 ? QString::fromUtf8(utf8, sqlite3_column_bytes(m_statement, column)) : QString();
    }

private:
    sqlite3_stmt* m_statement = nullptr;
};

// One access to the settings file: opened (never created) on construction and
// closed when it goes. The file must already exist: a settings file made here
// would hold no preferences and keep the template from ever being copied.
class Connection {
public:
    explicit Connection(const QString& path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
            return;
        }
        sqlite3_busy_timeout(m_db, 500);
    }
    ~Connection() { sqlite3_close(m_db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* db() const { return m_db; }
    bool execute(const char* sql) const
    {
        return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* m_db = nullptr;
};

// The columns of the table of that name, in order; none when there is no such table.
QStringList columnsOf(const Connection& connection)
{
    QStringList columns;
    Statement info(connection.db(), "SELECT name FROM pragma_table_info(?1)");
    info.bind(1, QString::fromLatin1(MixStore::kTableName));
    while (info.step() == SQLITE_ROW)
        columns.append(info.text(0));
    return columns;
}

// Renames the table to the first free "mixes.set-aside", "mixes.set-aside-2", ...
// so that nothing in it is lost; an ALTER TABLE takes no bound name, so the new
// name is quoted as an identifier, made here from digits alone.
bool setAside(const Connection& connection)
{
    for (int n = 1; n < 1000; ++n) {
        const QString candidate
            = n == 1 ? QStringLiteral("mixes.set-aside") : QStringLiteral("mixes.set-aside-%1").arg(n);
        Statement taken(connection.db(), "SELECT 1 FROM sqlite_master WHERE name = ?1");
        taken.bind(1, candidate);
        if (taken.step() == SQLITE_ROW)
            continue;
        const QByteArray sql = "ALTER TABLE mixes RENAME TO \"" + candidate.toUtf8() + "\"";
        return connection.execute(sql.constData());
    }
    return false;
}

// A row reads as a sound of a mix when each value has its type and the level is a
// percentage.
bool rowIsSound(const Statement& row)
{
    return row.type(0) == SQLITE_TEXT && row.type(1) == SQLITE_INTEGER && row.type(2) == SQLITE_TEXT
        && row.type(3) == SQLITE_TEXT && row.type(4) == SQLITE_INTEGER && !row.text(0).isEmpty()
        && !row.text(2).isEmpty() && !row.text(3).isEmpty() && row.integer(4) >= 0 && row.integer(4) <= 100;
}

// Every row of the table, or none when any row is not a sound of a mix (or the
// table cannot be read: a damaged page, say).
std::optional<std::vector<std::pair<QString, MixStore::Sound>>> readAll(const Connection& connection)
{
    std::vector<std::pair<QString, MixStore::Sound>> rows;
    Statement all(
        connection.db(), "SELECT name, position, sound, type, level FROM mixes ORDER BY name, position");
    if (!all.ok())
        return std::nullopt;
    int result = SQLITE_ROW;
    while ((result = all.step()) == SQLITE_ROW) {
        if (!rowIsSound(all))
            return std::nullopt;
        rows.push_back({ all.text(0), { all.text(2), all.text(3), all.integer(4) } });
    }
    if (result != SQLITE_DONE)
        return std::nullopt;
    return rows;
}

// The table ready for use: made when missing, set aside and made anew when it is
// not ours or does not read. False when the file cannot be used at all.
bool prepare(const Connection& connection)
{
    if (!connection.db())
        return false;
    const QStringList columns = columnsOf(connection);
    if (!columns.isEmpty() && (columns != kColumns || !readAll(connection))) {
        if (!setAside(connection))
            return false;
    }
    return connection.execute(kCreateStatement);
}

} // namespace

MixStore::MixStore(QString databasePath)
    : m_databasePath(std::move(databasePath))
{
}

QStringList MixStore::names() const
{
    const Connection connection(m_databasePath);
    QStringList names;
    if (!prepare(connection))
        return names;
    Statement all(connection.db(), "SELECT DISTINCT name FROM mixes ORDER BY name COLLATE NOCASE, name");
    while (all.step() == SQLITE_ROW)
        names.append(all.text(0));
    return names;
}

std::optional<MixStore::Mix> MixStore::load(const QString& name) const
{
    const Connection connection(m_databasePath);
    if (!prepare(connection))
        return std::nullopt;
    Statement sounds(
        connection.db(), "SELECT sound, type, level FROM mixes WHERE name = ?1 ORDER BY position");
    sounds.bind(1, name);
    Mix mix { name, {} };
    while (sounds.step() == SQLITE_ROW)
        mix.sounds.push_back({ sounds.text(0), sounds.text(1), sounds.integer(2) });
    if (mix.sounds.empty())
        return std::nullopt;
    return mix;
}

MixStore::SaveResult MixStore::save(const Mix& mix) const
{
    const Connection connection(m_databasePath);
    if (mix.name.isEmpty() || mix.sounds.empty() || !prepare(connection)
        || !connection.execute("BEGIN IMMEDIATE"))
        return SaveResult::Failed;
    Statement taken(connection.db(), "SELECT 1 FROM mixes WHERE name = ?1");
    taken.bind(1, mix.name);
    if (taken.step() == SQLITE_ROW) {
        connection.execute("ROLLBACK");
        return SaveResult::NameTaken;
    }
    int position = 0;
    for (const Sound& sound : mix.sounds) {
        Statement insert(connection.db(), "INSERT INTO mixes VALUES (?1, ?2, ?3, ?4, ?5)");
        insert.bind(1, mix.name)
            .bind(2, position++)
            .bind(3, sound.name)
            .bind(4, sound.type)
            .bind(5, sound.level);
        if (!insert.run()) {
            connection.execute("ROLLBACK");
            return SaveResult::Failed;
        }
    }
    if (!connection.execute("COMMIT")) {
        connection.execute("ROLLBACK");
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}

bool MixStore::remove(const QString& name) const
{
    const Connection connection(m_databasePath);
    if (!prepare(connection))
        return false;
    Statement erase(connection.db(), "DELETE FROM mixes WHERE name = ?1");
    erase.bind(1, name);
    return erase.run() && sqlite3_changes(connection.db()) > 0;
}
