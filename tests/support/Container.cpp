/*
 * Keeps a temporary directory that stands as the home directory, and runs SQL on SQLite files.
 * Construction makes the directories, points the home directory at them and then resets the shared
 * state. reset() repeats those steps after emptying the directory in place, so the path stays the
 * same for the object's life. The two sqlite functions open and close a connection at each call
 * and keep nothing between calls.
 */
#include "support/Container.h"

#include "platform/foundation/FileSystem.h"
#include "system/shell/SharedState.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <ftw.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

TestContainer::TestContainer(const QString& appDirName)
    : m_appDirName(appDirName)
{
    makeDirectories();
    foundation::setHomeDirectory(m_dir.path());
    resetSharedStateForTesting();
}

TestContainer::~TestContainer()
{
    resetSharedStateForTesting();
    removeContents();
}

void TestContainer::reset() const
{
    removeContents();
    makeDirectories();
    foundation::setHomeDirectory(m_dir.path());
    resetSharedStateForTesting();
}

void TestContainer::makeDirectories() const
{
    QDir(m_dir.path()).mkpath(QStringLiteral("Documents"));
    if (!m_appDirName.isEmpty())
        QDir(m_dir.path()).mkpath(m_appDirName);
}

namespace {

// std::remove takes a directory only when it is empty, which holds here because FTW_DEPTH hands
// over a directory after its contents. FTW_PHYS has links removed, not followed.
int removeEntry(const char* path, const struct stat*, int, struct FTW* walk)
{
    // The walk's root is the container itself, which stays.
    if (walk->level > 0)
        std::remove(path);
    // Zero lets the walk go on, even past an entry that could not be removed.
    return 0;
}

} // namespace

// By bytes, not through QString: entry names that are not UTF-8 would not be found
// again from their decoded form.
void TestContainer::removeContents() const
{
    ::nftw(QFile::encodeName(m_dir.path()).constData(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

QString TestContainer::documents() const
{
    return m_dir.path() + QStringLiteral("/Documents");
}

QString TestContainer::appDir() const
{
    return m_dir.path() + u'/' + m_appDirName;
}

QString TestContainer::databaseFile() const
{
    return documents() + QStringLiteral("/_settings.db");
}

void TestContainer::addFiles(std::initializer_list<const char*> names) const
{
    for (const char* name : names)
        writeFile(appDir() + u'/' + QString::fromUtf8(name), QByteArray());
}

void TestContainer::writeFile(const QString& path, const QByteArray& content) const
{
    // The :: picks the free function; without it the member would call itself. A failed ASSERT
    // returns from this function only, so the calling test goes on, marked as failed.
    ASSERT_TRUE(::writeFile(path, content)) << path.toStdString();
}

void sqliteRun(const QString& file, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    char* error = nullptr;
    // EXPECT, not ASSERT: the message and the connection below must be released after a failure
    // too.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

QList<QStringList> sqliteRows(const QString& file)
{
    QList<QStringList> rows;
    sqlite3* db = nullptr;
    // Read-only, so a missing file is not created and gives an empty list.
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "SELECT * FROM pref",
            [](void* context, int count, char** texts, char**) {
                QStringList row;
                for (int i = 0; i < count; ++i)
                    row.append(texts[i] ? QString::fromUtf8(texts[i]) : QStringLiteral("NULL"));
                static_cast<QList<QStringList>*>(context)->append(row);
                return 0;
            },
            &rows, nullptr);
    }
    sqlite3_close(db);
    return rows;
}
