#pragma once

#include <QHash>
#include <QString>

// A table of its own in the settings file, for settings beyond the preferences row:
// one row per setting, (key TEXT PRIMARY KEY, value TEXT), read and written with
// bound values. The settings file and its `pref` table are provisioned before any
// such table is used; the table never makes the file, and nothing here reads or
// writes `pref`.
//
// The file is outside input. A table of this name that is not of this shape, or
// that cannot be read, is damaged: it is set aside under a free name
// ("NAME_damaged", "NAME_damaged_2", ...), kept for whoever wants to look at it, and
// the settings are the defaults until one is stored again, which makes the table
// anew. Another kind of entry under the name (a view, an index) is left as it is,
// and the settings stay the defaults. Each access opens and closes the file, waits
// out a short lock, and is bounded in time and memory, so that a hostile file can
// neither hang nor flood the program.
namespace preferences {

class SettingsTable {
public:
    // name: letters, digits and underscores only, a constant of the program's.
    SettingsTable(QString databasePath, QString name);

    // The stored settings by key: none when the table is missing, damaged (and now
    // set aside) or the file cannot be read. A row whose key or value is not text is
    // left out, so that setting keeps its default.
    QHash<QString, QString> read() const;
    // Stores one setting, making the table when it is missing (or was set aside).
    // False when the file could not take it; the caller carries on.
    bool write(const QString& key, const QString& value) const;

    const QString& name() const { return m_name; }

private:
    QString m_path;
    QString m_name;
};

} // namespace preferences
