#include "platform/foundation/Container.h"
#include "platform/foundation/FileSystem.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Fixture {
    QTemporaryDir root;
    QString bundled = root.path() + QStringLiteral("/share/Quorvale.app");
    QString home = root.path() + QStringLiteral("/home/quorvale");
    Fixture()
    {
        QDir().mkpath(bundled);
        EXPECT_TRUE(writeFile(bundled + QStringLiteral("/Rain.wav"), "rain"));
        EXPECT_TRUE(writeFile(bundled + QStringLiteral("/Wind.mp3"), "wind"));
        EXPECT_TRUE(writeFile(bundled + QStringLiteral("/pref.db"), "template"));
    }
};

} // namespace

TEST(Container, FirstStartMakesDocumentsAndCopiesTheBundledFiles)
{
    Fixture f;
    ASSERT_TRUE(foundation::provisionContainer(f.home, f.bundled));
    EXPECT_TRUE(QDir(f.home + QStringLiteral("/Documents")).exists());
    EXPECT_EQ(foundation::directoryContentsAtPath(f.home + QStringLiteral("/Quorvale.app")),
        QStringList({ "pref.db", "Rain.wav", "Wind.mp3" }));
    EXPECT_EQ(fileContents(f.home + QStringLiteral("/Quorvale.app/Rain.wav")), "rain");
    EXPECT_EQ(foundation::directoryContentsAtPath(f.home), QStringList({ "Documents", "Quorvale.app" }));
}

TEST(Container, LaterStartsKeepTheUsersFilesAndDeletions)
{
    Fixture f;
    ASSERT_TRUE(foundation::provisionContainer(f.home, f.bundled));
    const QString app = f.home + QStringLiteral("/Quorvale.app");
    ASSERT_TRUE(writeFile(app + QStringLiteral("/Rain.wav"), "the user's own rain"));
    ASSERT_TRUE(writeFile(app + QStringLiteral("/Mine.wav"), "mine"));
    QFile::remove(app + QStringLiteral("/Wind.mp3"));

    ASSERT_TRUE(foundation::provisionContainer(f.home, f.bundled));
    EXPECT_EQ(fileContents(app + QStringLiteral("/Rain.wav")), "the user's own rain");
    EXPECT_EQ(fileContents(app + QStringLiteral("/Mine.wav")), "mine");
    EXPECT_FALSE(QFile::exists(app + QStringLiteral("/Wind.mp3")));
}

TEST(Container, AnExistingApplicationDirectoryIsUsedAsItIs)
{
    Fixture f;
    QDir().mkpath(f.home + QStringLiteral("/My Sounds.APP"));
    ASSERT_TRUE(foundation::provisionContainer(f.home, f.bundled));
    EXPECT_EQ(foundation::directoryContentsAtPath(f.home), QStringList({ "Documents", "My Sounds.APP" }));
    EXPECT_EQ(foundation::directoryContentsAtPath(f.home + QStringLiteral("/My Sounds.APP")), QStringList());
}

TEST(FileSystem, CopyNeverOverwritesAndFailsWithoutLeavingAFile)
{
    QTemporaryDir dir;
    const QString a = dir.path() + QStringLiteral("/a");
    const QString b = dir.path() + QStringLiteral("/b");
    ASSERT_TRUE(writeFile(a, "A"));
    ASSERT_TRUE(writeFile(b, "B"));
    EXPECT_FALSE(foundation::copyItemAtPath_toPath(a, b));
    EXPECT_EQ(fileContents(b), "B");
    EXPECT_FALSE(foundation::copyItemAtPath_toPath(
        dir.path() + QStringLiteral("/none"), dir.path() + QStringLiteral("/c")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/c")));
    EXPECT_FALSE(foundation::copyItemAtPath_toPath(a, dir.path() + QStringLiteral("/no/such/dir/c")));
    EXPECT_TRUE(foundation::copyItemAtPath_toPath(a, dir.path() + QStringLiteral("/d")));
    EXPECT_EQ(fileContents(dir.path() + QStringLiteral("/d")), "A");
    EXPECT_FALSE(foundation::directoryContentsAtPath(dir.path() + QStringLiteral("/none")).has_value());
}

// Every name a directory can hold comes back to its own bytes, so a sound whose name
// is not UTF-8 (written in Latin-1, say) is found and opened again; valid UTF-8 reads
// as usual.
TEST(FileSystem, FileNamesTurnBackIntoTheirOwnBytes)
{
    const struct {
        QByteArray bytes;
        const char16_t* text; // nullptr: the text is not checked, only the round trip
    } cases[] = {
        { "plain.wav", u"plain.wav" },
        { "caf\xc3\xa9 \xf0\x9f\x8e\xb5.mp3", u"caf\u00e9 \U0001F3B5.mp3" },
        { "caf\xe9.wav", u"caf\xdce9.wav" }, // Latin-1
        { "\xff\xfe name.wav", u"\xdcff\xdcfe name.wav" },
        { "\xc0\xaf overlong", u"\xdcc0\xdcaf overlong" },
        { "\xed\xa0\x80 surrogate", u"\xdced\xdca0\xdc80 surrogate" },
        { "cut \xe2\x82", u"cut \xdce2\xdc82" },
        { "\xf4\x90\x80\x80 beyond", nullptr },
        { "stray \x80\xbf", nullptr },
        { QByteArray(), u"" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        const QString name = foundation::fileNameFromBytes(c.bytes);
        if (c.text) {
            EXPECT_EQ(name, QString::fromUtf16(c.text));
        }
        EXPECT_EQ(foundation::fileNameBytes(name), c.bytes);
    }
    // A text that did not come from a directory still encodes, as UTF-8.
    EXPECT_EQ(foundation::fileNameBytes(QString::fromUtf16(u"r\u00e9sum\u00e9")),
        QByteArray("r\xc3\xa9sum\xc3\xa9"));
}

TEST(FileSystem, DocumentsDirectoryAndPathJoining)
{
    foundation::setHomeDirectory(QStringLiteral("/tmp/somewhere/"));
    EXPECT_EQ(foundation::NSHomeDirectory(), "/tmp/somewhere");
    EXPECT_EQ(foundation::NSSearchPathForDirectoriesInDomains_documents(),
        QStringList { "/tmp/somewhere/Documents" });
    EXPECT_EQ(foundation::stringByAppendingPathComponent("/a/", "b.wav"), "/a/b.wav");
    EXPECT_EQ(foundation::stringByAppendingPathComponent("/a", "b.wav"), "/a/b.wav");
}
