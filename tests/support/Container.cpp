#include "support/Container.h"

#include "platform/foundation/FileSystem.h"
#include "system/shell/SharedState.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

TestContainer::TestContainer(const QString& appDirName)
    : m_appDirName(appDirName)
{
    QDir(m_dir.path()).mkpath(QStringLiteral("Documents"));
    if (!appDirName.isEmpty())
        QDir(m_dir.path()).mkpath(appDirName);
    foundation::setHomeDirectory(m_dir.path());
    resetSharedStateForTesting();
}

TestContainer::~TestContainer()
{
    resetSharedStateForTesting();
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
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

void sqliteRun(const QString& file, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

QList<QStringList> sqliteRows(const QString& file)
{
    QList<QStringList> rows;
    sqlite3* db = nullptr;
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
