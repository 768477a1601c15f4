#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>

// A fresh per-user container in a temporary directory, made the home directory,
// with an empty Documents/ and an application directory; the shared state is put
// back to its process-start values.
class TestContainer {
public:
    explicit TestContainer(const QString& appDirName = QStringLiteral("Quorvale.app"));
    ~TestContainer();

    QString home() const { return m_dir.path(); }
    QString documents() const;
    QString appDir() const;
    QString databaseFile() const;

    // Creates files (empty unless content is given) in the application directory.
    void addFiles(std::initializer_list<const char*> names) const;
    void writeFile(const QString& path, const QByteArray& content) const;

private:
    QTemporaryDir m_dir;
    QString m_appDirName;
};

// Runs statements on an SQLite file of the test's own (no shared state involved).
void sqliteRun(const QString& file, const char* sql);
// The rows of "SELECT * FROM pref" as texts ("NULL" for a NULL column).
QList<QStringList> sqliteRows(const QString& file);
