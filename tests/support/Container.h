#pragma once

#include "support/Files.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>

// A fresh per-user container in a temporary directory, made the home directory,
// with an empty Documents/ and an application directory; the shared state is put
// back to its process-start values. A test makes one of its own; a fuzz target
// makes one for its whole run and resets it before every input.
class TestContainer {
public:
    explicit TestContainer(const QString& appDirName = QStringLiteral("Quorvale.app"));
    ~TestContainer();
    TestContainer(const TestContainer&) = delete;
    TestContainer& operator=(const TestContainer&) = delete;

    // Makes the container as new: everything in it removed (names that are not
    // UTF-8 too), Documents/ and the application directory made again, the home
    // directory and the shared state set as at construction.
    void reset() const;

    QString home() const { return m_dir.path(); }
    QString documents() const;
    QString appDir() const;
    QString databaseFile() const;

    // Creates files (empty unless content is given) in the application directory.
    void addFiles(std::initializer_list<const char*> names) const;
    void writeFile(const QString& path, const QByteArray& content) const;

private:
    void makeDirectories() const;
    void removeContents() const;

    QTemporaryDir m_dir;
    QString m_appDirName;
};

// Runs statements on an SQLite file of the test's own (no shared state involved).
void sqliteRun(const QString& file, const char* sql);
// The rows of "SELECT * FROM pref" as texts ("NULL" for a NULL column).
QList<QStringList> sqliteRows(const QString& file);
