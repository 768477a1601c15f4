#include "platform/foundation/Container.h"
#include "platform/foundation/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

struct Fixture {
    QTemporaryDir root;
    QString bundled = root.path() + QStringLiteral("/share/Quorvale.app");
    QString home = root.path() + QStringLiteral("/home/quorvale");
    Fixture()
    {
        QDir().mkpath(bundled);
        write(bundled + QStringLiteral("/Rain.wav"), "rain");
        write(bundled + QStringLiteral("/Wind.mp3"), "wind");
        write(bundled + QStringLiteral("/pref.db"), "template");
    }
};

} // namespace

TEST(Container, FirstStartMakesDocumentsAndCopiesTheBundledFiles)
{
    Fixture f;
    ASSERT_TRUE(foundation::provisionContainer(f.home, f.bundled));
    EXPECT_TRUE(QDir(f.home + QStringLiteral("/Documents")).exists());
    EXPECT_EQ(foundation::directoryContentsAtPath(f.home + QStringLiteral("/Quorvale.app")),
        QStringList({"pref.db", "Rain.wav", "Wind.mp3"}));
    EXPECT_EQ(read(f.home + QStringLiteral("/Quorvale.app/Rain.wav")), "rain");
    EXPECT_EQ(foundation::directoryContentsAtPath(f.home), QStringList({"Documents", "Quorvale.app"}));
}

TEST(Container, LaterStartsKeepTheUsersFilesAndDeletions)
{
    Fixture f;
    ASSERT_TRUE(foundation::provisionContainer(f.home, f.bundled));
    const QString app = f.home + QStringLiteral("/Quorvale.app");
    write(app + QStringLiteral("/Rain.wav"), "the user's own rain");
    write(app + QStringLiteral("/Mine.wav"), "mine");
    QFile::remove(app + QStringLiteral("/Wind.mp3"));

    ASSERT_TRUE(foundation::provisionContainer(f.home, f.bundled));
    EXPECT_EQ(read(app + QStringLiteral("/Rain.wav")), "the user's own rain");
    EXPECT_EQ(read(app + QStringLiteral("/Mine.wav")), "mine");
    EXPECT_FALSE(QFile::exists(app + QStringLiteral("/Wind.mp3")));
}

TEST(Container, AnExistingApplicationDirectoryIsUsedAsItIs)
{
    Fixture f;
    QDir().mkpath(f.home + QStringLiteral("/My Sounds.APP"));
    ASSERT_TRUE(foundation::provisionContainer(f.home, f.bundled));
    EXPECT_EQ(foundation::directoryContentsAtPath(f.home), QStringList({"Documents", "My Sounds.APP"}));
    EXPECT_EQ(foundation::directoryContentsAtPath(f.home + QStringLiteral("/My Sounds.APP")), QStringList());
}

TEST(FileSystem, CopyNeverOverwritesAndFailsWithoutLeavingAFile)
{
    QTemporaryDir dir;
    const QString a = dir.path() + QStringLiteral("/a");
    const QString b = dir.path() + QStringLiteral("/b");
    write(a, "A");
    write(b, "B");
    EXPECT_FALSE(foundation::copyItemAtPath_toPath(a, b));
    EXPECT_EQ(read(b), "B");
    EXPECT_FALSE(foundation::copyItemAtPath_toPath(dir.path() + QStringLiteral("/none"), dir.path() + QStringLiteral("/c")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/c")));
    EXPECT_FALSE(foundation::copyItemAtPath_toPath(a, dir.path() + QStringLiteral("/no/such/dir/c")));
    EXPECT_TRUE(foundation::copyItemAtPath_toPath(a, dir.path() + QStringLiteral("/d")));
    EXPECT_EQ(read(dir.path() + QStringLiteral("/d")), "A");
    EXPECT_FALSE(foundation::directoryContentsAtPath(dir.path() + QStringLiteral("/none")).has_value());
}

TEST(FileSystem, DocumentsDirectoryAndPathJoining)
{
    foundation::setHomeDirectory(QStringLiteral("/tmp/somewhere/"));
    EXPECT_EQ(foundation::NSHomeDirectory(), "/tmp/somewhere");
    EXPECT_EQ(foundation::NSSearchPathForDirectoriesInDomains_documents(), QStringList{"/tmp/somewhere/Documents"});
    EXPECT_EQ(foundation::stringByAppendingPathComponent("/a/", "b.wav"), "/a/b.wav");
    EXPECT_EQ(foundation::stringByAppendingPathComponent("/a", "b.wav"), "/a/b.wav");
}
