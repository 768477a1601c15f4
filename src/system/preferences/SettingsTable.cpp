/*
 * Keeps text settings in one key/value table, opening the SQLite file afresh for each read() or
 * write(). Both look the table up by name and check its columns before touching its rows, and a
 * table of the wrong shape is renamed rather than dropped. Access owns the connection and its
 * limits, Statement one prepared query. A failed open or prepare leaves a null handle, which
 * step() reports as SQLITE_ERROR, so a file that did not open reads as no settings and a write
 * returns false. Access must be declared before the statements that use it, so that they are
 * finalized before the connection closes.
 */
#include "system/preferences/SettingsTable.h"

#include "platform/foundation/Diagnostic.h"

#include <chrono>
#include <sqlite3.h>

namespace preferences {

namespace {

// As for the preferences row: an access gets a second in all and SQLite a bounded
// amount of memory, far beyond what a handful of short rows takes.
constexpr auto kAccessTimeLimit = std::chrono::seconds(1);
// 1,048,576 bytes, the longest text, blob or row SQLite accepts on the connection.
constexpr int kLengthLimit = 1 << 20;

// Table names cannot be bound as parameters and are spliced into the SQL text, so only ASCII
// letters, digits and underscores pass: "mix_2" does, "mix-2" and the empty name do not.
bool validName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_')
            return false;
    }
    return true;
}

// One access: the file opened without creating it, closed when this goes.
class Access {
public:
    explicit Access(const QString& path)
    {
        m_deadline = std::chrono::steady_clock::now() + kAccessTimeLimit;
        // SQLite can hand out a handle even when opening fails, so it is closed here too; the null
        // left behind makes each later statement fail.
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
            return;
        }
        sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, kLengthLimit);
        sqlite3_busy_timeout(m_db, 500);
        // Runs about every 10000 virtual machine steps; a nonzero answer from interrupt() aborts
        // the running statement, which step() then returns as an error.
        sqlite3_progress_handler(m_db, 10000, &Access::interrupt, this);
    }
    ~Access() { sqlite3_close(m_db); }
    // A copy would close the same connection twice, and the progress handler holds this object's
    // address.
    Access(const Access&) = delete;
    Access& operator=(const Access&) = delete;

    sqlite3* db() const { return m_db; }

private:
    static int interrupt(void* self)
    {
        return std::chrono::steady_clock::now() > static_cast<Access*>(self)->m_deadline ? 1 : 0;
    }

    sqlite3* m_db = nullptr;
    std::chrono::steady_clock::time_point m_deadline;
};

// One prepared statement with bound texts, finalized when it goes.
class Statement {
public:
    Statement(sqlite3* db, const QString& sql, const QStringList& values = {})
    {
        if (!db || sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &m_statement, nullptr) != SQLITE_OK)
            return;
        for (int i = 0; i < values.size(); ++i) {
            // Parameters count from 1, the list from 0. SQLITE_TRANSIENT makes SQLite copy the
            // bytes, since utf8 is gone at the end of each round.
            const QByteArray utf8 = values.at(i).toUtf8();
            sqlite3_bind_text(m_statement, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool prepared() const { return m_statement != nullptr; }
    // SQLITE_ROW, SQLITE_DONE, or an error.
    int step() { return m_statement ? sqlite3_step(m_statement) : SQLITE_ERROR; }
    bool isText(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_TEXT; }
    QString text(int column) const
    {
        // The text is fetched before its byte count, so that the count is that of the UTF-8 form;
        // NULL becomes a null QString.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(m_statement, column)) : QString();
    }
    int integer(int column) const { return sqlite3_column_int(m_statement, column); }

private:
    sqlite3_stmt* m_statement = nullptr;
};

// Needs no escaping, because validName() lets no quotation mark through and setAside() adds only
// letters, digits and underscores.
QString quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// The kind of schema entry under the name ("table", "view", ...), or none.
QString entryKind(sqlite3* db, const QString& name)
{
    Statement kind(db, QStringLiteral("SELECT type FROM sqlite_master WHERE name = ?1"), { name });
    return kind.step() == SQLITE_ROW ? kind.text(0) : QString();
}

// Exactly two columns, a text key that is the primary key and a value.
bool hasOurShape(sqlite3* db, const QString& name)
{
    Statement columns(db, QStringLiteral("SELECT name, pk FROM pragma_table_info(?1)"), { name });
    int count = 0;
    bool key = false;
    bool value = false;
    int result = SQLITE_ERROR;
    while ((result = columns.step()) == SQLITE_ROW) {
        ++count;
        const QString column = columns.text(0);
        if (column == QLatin1String("key") && columns.integer(1) == 1)
            key = true;
        else if (column == QLatin1String("value") && columns.integer(1) == 0)
            value = true;
    }
    return result == SQLITE_DONE && count == 2 && key && value;
}

void setAside(sqlite3* db, const QString& name)
{
    QString aside = name + QStringLiteral("_damaged");
    // With NAME_damaged and NAME_damaged_2 taken, the loop stops at NAME_damaged_3. It tries no
    // number above 999.
    for (int n = 2; !entryKind(db, aside).isEmpty() && n < 1000; ++n)
        aside = name + QStringLiteral("_damaged_%1").arg(n);
    Statement rename(db, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(name), quoted(aside)));
    if (rename.step() == SQLITE_DONE)
        foundation::diagnostic() << "settings: the damaged table" << name << "was set aside as" << aside;
    else
        foundation::diagnostic() << "settings: the damaged table" << name << "could not be set aside";
}

} // namespace

SettingsTable::SettingsTable(QString databasePath, QString name)
    : m_path(std::move(databasePath))
    , m_name(validName(name) ? std::move(name) : QStringLiteral("settings"))
{
}

QHash<QString, QString> SettingsTable::read() const
{
    QHash<QString, QString> settings;
    const Access access(m_path);
    const QString kind = entryKind(access.db(), m_name);
    if (kind != QLatin1String("table"))
        return settings; // missing (or not ours to touch): the defaults
    bool readable = hasOurShape(access.db(), m_name);
    if (readable) {
        // The block finalizes this statement before the table may be renamed below.
        Statement rows(access.db(), QStringLiteral("SELECT key, value FROM %1").arg(quoted(m_name)));
        int result = SQLITE_ERROR;
        while ((result = rows.step()) == SQLITE_ROW) {
            if (rows.isText(0) && rows.isText(1))
                settings.insert(rows.text(0), rows.text(1));
        }
        readable = result == SQLITE_DONE;
    }
    if (!readable) {
        // Rows gathered before an error are dropped, so the caller never gets part of a table.
        settings.clear();
        setAside(access.db(), m_name);
    }
    return settings;
}

bool SettingsTable::write(const QString& key, const QString& value) const
{
    const Access access(m_path);
    QString kind = entryKind(access.db(), m_name);
    if (kind == QLatin1String("table") && !hasOurShape(access.db(), m_name)) {
        setAside(access.db(), m_name);
        // Once the rename has worked the name is free, so kind comes back empty and the table is
        // made anew.
        kind = entryKind(access.db(), m_name);
    }
    if (kind.isEmpty()) {
        // NOT NULL is spelled out because SQLite otherwise admits NULL in a text primary key.
        Statement create(access.db(),
            QStringLiteral("CREATE TABLE %1 (key TEXT PRIMARY KEY NOT NULL, value TEXT)")
                .arg(quoted(m_name)));
        if (create.step() != SQLITE_DONE)
            return false;
    } else if (kind != QLatin1String("table")) {
        return false;
    }
    // The primary key on key makes a second write of the same setting replace its row.
    Statement store(access.db(),
        QStringLiteral("INSERT OR REPLACE INTO %1 (key, value) VALUES (?1, ?2)").arg(quoted(m_name)),
        { key, value });
    return store.step() == SQLITE_DONE;
}

} // namespace preferences
