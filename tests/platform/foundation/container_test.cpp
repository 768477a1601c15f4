#include "faults/ChildProcess.h"
#include "faults/QtPrinting.h"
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
        QStringList({ "pref.db", "Rain.wav", "Wind.mp3" }));
    EXPECT_EQ(read(f.home + QStringLiteral("/Quorvale.app/Rain.wav")), "rain");
    EXPECT_EQ(foundation::directoryContentsAtPath(f.home), QStringList({ "Documents", "Quorvale.app" }));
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
    EXPECT_EQ(foundation::directoryContentsAtPath(f.home), QStringList({ "Documents", "My Sounds.APP" }));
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
    EXPECT_FALSE(foundation::copyItemAtPath_toPath(
        dir.path() + QStringLiteral("/none"), dir.path() + QStringLiteral("/c")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/c")));
    EXPECT_FALSE(foundation::copyItemAtPath_toPath(a, dir.path() + QStringLiteral("/no/such/dir/c")));
    EXPECT_TRUE(foundation::copyItemAtPath_toPath(a, dir.path() + QStringLiteral("/d")));
    EXPECT_EQ(read(dir.path() + QStringLiteral("/d")), "A");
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

namespace {

QStringList entries(const QString& directory)
{
    return QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

// A first start that was killed halfway left its staging directory behind, with a
// sound cut short. The next start makes the application directory again from the
// start: every sound whole, and no trace of the unfinished one.
TEST(Container, AnUnfinishedFirstStartIsDoneAgainFromTheStart)
{
    Fixture f;
    const QString staging = f.home + QStringLiteral("/.quorvale-provisioning");
    QDir().mkpath(staging);
    write(staging + QStringLiteral("/Rain.wav"), "ra");
    write(staging + QStringLiteral("/.Wind.mp3.a1b2c3"), "wi");

    ASSERT_TRUE(foundation::provisionContainer(f.home, f.bundled));
    const QString app = f.home + QStringLiteral("/Quorvale.app");
    EXPECT_EQ(entries(app), QStringList({ "pref.db", "Rain.wav", "Wind.mp3" }));
    EXPECT_EQ(read(app + QStringLiteral("/Rain.wav")), "rain");
    EXPECT_EQ(read(app + QStringLiteral("/Wind.mp3")), "wind");
    EXPECT_EQ(entries(f.home), QStringList({ "Documents", "Quorvale.app" }));
}

// A first start whose copy fails (a bundled file that cannot be read, a disk that
// fills up) makes no application directory at all, rather than one with sounds
// missing or cut short that would list and play as if whole and never be completed.
// Once the fault is gone, the next start provisions it whole.
TEST(Container, AFailedCopyLeavesNoApplicationDirectoryAndTheNextStartCompletesIt)
{
    enum Fault { UnreadableFile, FullDisk };
    std::string skipped;
    for (const Fault fault : { UnreadableFile, FullDisk }) {
        SCOPED_TRACE(fault == UnreadableFile ? "a bundled file that cannot be read" : "a disk that fills up");
        Fixture f;
        // A sound bigger than the small disk below.
        write(f.bundled + QStringLiteral("/Ocean.wav"), QByteArray(256 * 1024, 'o'));
        QDir().mkpath(f.home);
        const QByteArray home = QFile::encodeName(f.home);
        const QString unreadable = f.bundled + QStringLiteral("/Broken.wav");
        const ChildOutcome outcome = runInChild([&] {
            if (fault == UnreadableFile) {
                // A regular file whose every read fails: this process's own memory
                // at address 0, which is never mapped.
                if (::symlink("/proc/self/mem", QFile::encodeName(unreadable).constData()) != 0)
                    return QStringLiteral("skip");
            } else if (::unshare(CLONE_NEWNS) != 0
                || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || ::mount("tmpfs", home.constData(), "tmpfs", 0, "size=128k") != 0) {
                return QStringLiteral("skip");
            }
            foundation::provisionContainer(f.home, f.bundled);
            QString seen = entries(f.home).join(u' ');
            if (fault == UnreadableFile)
                QFile::remove(unreadable);
            else
                ::mount("tmpfs", home.constData(), "tmpfs", MS_REMOUNT, "size=4m");
            foundation::provisionContainer(f.home, f.bundled);
            const QString app = f.home + QStringLiteral("/Quorvale.app");
            return seen + u'\n' + entries(f.home).join(u' ') + u'\n' + entries(app).join(u' ') + u'\n'
                + QString::number(read(app + QStringLiteral("/Ocean.wav")).size());
        });
        ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
        if (outcome.answer == QLatin1String("skip")) {
            skipped.append(
                fault == UnreadableFile ? "no link to /proc/self/mem; " : "no private mount namespace; ");
            continue;
        }
        EXPECT_EQ(outcome.answer,
            QStringLiteral("Documents\nDocuments Quorvale.app\nOcean.wav pref.db Rain.wav Wind.mp3\n262144"));
    }
    if (!skipped.empty())
        GTEST_SKIP() << skipped;
}
