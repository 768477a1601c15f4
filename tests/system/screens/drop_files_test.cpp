// Sound files dropped on the real list, offscreen, as a file manager drops them
// (text/uri-list of file:// URLs): what is copied into the application directory,
// under which names, and what the list shows at once.

#include "ScreensFixture.h"
#include "faults/QtPrinting.h"
#include "platform/audio/AudioOutput.h"
#include "support/AudioFixtures.h"
#include "support/Files.h"
#include "support/StuckFile.h"
#include "system/player/AudioPlayer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <climits>
#include <sndfile.h>

namespace {

class DropFilesTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        audio::useNullSink(audio::Pacing::RealTime);
        ASSERT_TRUE(elsewhere.isValid());
    }

    void TearDown() override
    {
        ScreensTest::TearDown();
        audio::useServerSink();
    }

    // A sound file the player can open, a fifth of a second long; the seed makes
    // each file's bytes its own.
    static void writeSound(const QString& path, std::uint32_t seed)
    {
        ASSERT_TRUE(testaudio::writeWav(
            path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testaudio::testSignal(8820, 2, 44100, seed)));
    }

    QUrl fileOutside(const char* name) const
    {
        return QUrl::fromLocalFile(elsewhere.filePath(QLatin1String(name)));
    }

    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Drags the URLs over the list and drops them, as a file manager does.
    void drop(const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QWidget* surface = table()->viewport();
        const QPoint where = surface->rect().center();
        QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(surface, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(surface, &dropped);
        ASSERT_TRUE(dropped.isAccepted());
    }

    // Lets events run until the condition holds; whether it came to hold.
    static bool eventually(const std::function<bool()>& condition, int timeoutMilliseconds = 10000)
    {
        const QDeadlineTimer deadline(timeoutMilliseconds);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QTest::qWait(10);
        }
        return true;
    }

    QStringList rows() const
    {
        QStringList names;
        for (qsizetype row = 0; row < table()->numberOfRowsInAllSections(); ++row) {
            const NSIndexPath path = NSIndexPath::indexPathForRow_inSection(row, 0);
            table()->scrollToRowAtIndexPath(path);
            UITableViewCell* cell = table()->cellForRowAtIndexPath(path);
            names.append(cell ? cell->text() : QString());
        }
        return names;
    }

    QStringList appDirEntries() const
    {
        return QDir(container.appDir())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir elsewhere; // where a file manager shows the files
};

TEST_F(DropFilesTest, DroppedSoundsAreCopiedUnderFreeNamesAndListedAtOnce)
{
    writeSound(container.appDir() + QStringLiteral("/Rain.wav"), 1);
    writeSound(container.appDir() + QStringLiteral("/Wind.wav"), 2);
    store({});
    launch();
    ASSERT_EQ(rows(), (QStringList { QStringLiteral("Rain"), QStringLiteral("Wind") }));
    const QByteArray rainBefore = contentOf(container.appDir() + QStringLiteral("/Rain.wav"));

    writeSound(elsewhere.filePath(QStringLiteral("Rain.wav")), 3);
    writeSound(elsewhere.filePath(QStringLiteral("Thunder.MP3")), 4); // the name, not the bytes, decides
    writeSound(elsewhere.filePath(QStringLiteral("Night.Owls.wav")), 5);
    drop({ fileOutside("Rain.wav"), fileOutside("Thunder.MP3"), fileOutside("Night.Owls.wav") });

    // In the listing's order ("Rain 2.wav" lists before "Rain.wav": a space sorts
    // before a dot).
    const QStringList expected { QStringLiteral("Night Owls"), QStringLiteral("Rain 2"),
        QStringLiteral("Rain"), QStringLiteral("Thunder"), QStringLiteral("Wind") };
    EXPECT_TRUE(eventually([&] { return rows() == expected; })) << rows().join(u',').toStdString();
    // The name already taken kept its file; the copy went to the free name, whole,
    // and no temporary file was left behind.
    EXPECT_EQ(contentOf(container.appDir() + QStringLiteral("/Rain.wav")), rainBefore);
    EXPECT_EQ(contentOf(container.appDir() + QStringLiteral("/Rain 2.wav")),
        contentOf(elsewhere.filePath(QStringLiteral("Rain.wav"))));
    EXPECT_EQ(appDirEntries(),
        (QStringList { QStringLiteral("Night Owls.wav"), QStringLiteral("Rain 2.wav"),
            QStringLiteral("Rain.wav"), QStringLiteral("Thunder.MP3"), QStringLiteral("Wind.wav") }));
    EXPECT_TRUE(table()->dropMessage().isEmpty());

    // The same file dropped again takes the next free name.
    drop({ fileOutside("Rain.wav") });
    ASSERT_TRUE(eventually([&] { return rows().size() == 6; })) << rows().join(u',').toStdString();
    EXPECT_EQ(rows().at(2).toStdString(), "Rain 3");
    EXPECT_TRUE(QFileInfo::exists(container.appDir() + QStringLiteral("/Rain 3.wav")));

    // A row that came with a drop plays like any other.
    tapRow(1);
    ASSERT_NE(root->soundFileURL(), nullptr);
    EXPECT_EQ(root->soundFileURL()->path().toStdString(),
        (container.appDir() + QStringLiteral("/Rain 2.wav")).toStdString());
    ASSERT_NE(root->audioPlayer(), nullptr);
    EXPECT_TRUE(root->audioPlayer()->isRunning());
}

// The downloaded kinds are taken like WAV and MP3: copied whole, listed under
// their names, and played from the row.
TEST_F(DropFilesTest, DroppedOggOpusAndFlacFilesAreCopiedListedAndPlay)
{
    writeSound(container.appDir() + QStringLiteral("/Rain.wav"), 1);
    store({ .play = "1" });
    launch();
    const struct {
        const char* name;
        int format;
    } kinds[] = {
        { "Creek.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS },
        { "Fire.FLAC", SF_FORMAT_FLAC | SF_FORMAT_PCM_16 },
        { "Owls.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS },
    };
    QList<QUrl> urls;
    for (const auto& kind : kinds) {
        ASSERT_TRUE(testaudio::writeWav(elsewhere.filePath(QLatin1String(kind.name)), kind.format, 48000, 2,
            testaudio::testSignal(9600, 2, 48000)));
        urls.append(fileOutside(kind.name));
    }
    drop(urls);
    const QStringList expected { QStringLiteral("Creek"), QStringLiteral("Fire"), QStringLiteral("Owls"),
        QStringLiteral("Rain") };
    EXPECT_TRUE(eventually([&] { return rows() == expected; })) << rows().join(u',').toStdString();
    EXPECT_TRUE(table()->dropMessage().isEmpty());
    for (const auto& kind : kinds)
        EXPECT_EQ(contentOf(container.appDir() + u'/' + QLatin1String(kind.name)),
            contentOf(elsewhere.filePath(QLatin1String(kind.name))))
            << kind.name;

    tapRow(1);
    ASSERT_NE(root->soundFileURL(), nullptr);
    EXPECT_EQ(root->soundFileURL()->path().toStdString(),
        (container.appDir() + QStringLiteral("/Fire.FLAC")).toStdString());
    ASSERT_NE(root->audioPlayer(), nullptr);
    EXPECT_TRUE(root->audioPlayer()->isRunning());
}

// All or nothing: a drop that holds anything but local sound files copies
// none of them, and a short message over the list says so.
TEST_F(DropFilesTest, ADropWithAnythingElseCopiesNothingAndSaysSo)
{
    writeSound(container.appDir() + QStringLiteral("/Rain.wav"), 1);
    store({});
    launch();
    writeSound(elsewhere.filePath(QStringLiteral("Ocean.wav")), 2);
    container.writeFile(elsewhere.filePath(QStringLiteral("notes.txt")), "not a sound");
    container.writeFile(elsewhere.filePath(QStringLiteral("Rain.wav.txt")), "not a sound either");
    ASSERT_TRUE(QDir(elsewhere.path()).mkdir(QStringLiteral("Folder.wav")));

    struct Case {
        const char* what;
        QUrl other;
    };
    const Case cases[] = {
        { "a text file", fileOutside("notes.txt") },
        { "a name with .wav inside", fileOutside("Rain.wav.txt") },
        { "a folder", fileOutside("Folder.wav") },
        { "a file that is not there", fileOutside("Gone.wav") },
        { "not a local file", QUrl(QStringLiteral("https://example.org/Rain.wav")) },
    };
    const QStringList entriesBefore = appDirEntries();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drop({ fileOutside("Ocean.wav"), c.other });
        EXPECT_EQ(table()->dropMessage(),
            QStringLiteral("Only .wav, .mp3, .ogg, .opus and .flac files can be added. Nothing was copied."));
        // Copies run on a thread of their own: give one every chance to show up.
        QTest::qWait(200);
        EXPECT_EQ(appDirEntries(), entriesBefore);
        EXPECT_EQ(rows(), QStringList { QStringLiteral("Rain") });
    }
    // The message goes by itself.
    EXPECT_TRUE(eventually([&] { return table()->dropMessage().isEmpty(); }));
}

// A name as long as the file system takes, dropped twice: the second copy's
// number still fits, and both are listed.
TEST_F(DropFilesTest, ANameAtTheLengthLimitDroppedTwiceIsListedTwice)
{
    store({});
    launch();
    // 251 bytes before ".wav", ending in letters of two bytes each.
    const QString stem = QString(241, u'r') + QString(5, QChar(0x00E9));
    const QString name = stem + QStringLiteral(".wav");
    ASSERT_EQ(name.toUtf8().size(), NAME_MAX);
    writeSound(elsewhere.filePath(name), 1);
    const QUrl url = QUrl::fromLocalFile(elsewhere.filePath(name));

    drop({ url });
    ASSERT_TRUE(eventually([&] { return rows().size() == 1; }));
    drop({ url });
    const QString shortened = QString(241, u'r') + QString(4, QChar(0x00E9)) + QStringLiteral(" 2");
    EXPECT_TRUE(eventually([&] {
        return rows() == QStringList { shortened, stem };
    })) << rows().join(u',').toStdString();
    EXPECT_EQ(contentOf(container.appDir() + u'/' + shortened + QStringLiteral(".wav")),
        contentOf(elsewhere.filePath(name)));
    EXPECT_TRUE(table()->dropMessage().isEmpty());
}

// A sound that could not be copied is named over the list, the way a refused drop
// is told; the others of its drop are listed.
TEST_F(DropFilesTest, ASoundThatCouldNotBeCopiedIsNamedOverTheList)
{
    store({});
    launch();
    writeSound(elsewhere.filePath(QStringLiteral("Ocean.wav")), 1);
    // A regular file that claims to hold nothing and whose reads fail: this
    // process's memory.
    ASSERT_TRUE(
        QFile::link(QStringLiteral("/proc/self/mem"), elsewhere.filePath(QStringLiteral("Memory.wav"))));
    drop({ fileOutside("Ocean.wav"), fileOutside("Memory.wav") });
    EXPECT_TRUE(eventually([&] { return !table()->dropMessage().isEmpty(); }));
    EXPECT_EQ(table()->dropMessage(), QStringLiteral("Memory.wav could not be copied."));
    EXPECT_EQ(rows(), QStringList { QStringLiteral("Ocean") });
    EXPECT_EQ(appDirEntries(), QStringList { QStringLiteral("Ocean.wav") });

    ASSERT_TRUE(
        QFile::link(QStringLiteral("/proc/self/mem"), elsewhere.filePath(QStringLiteral("Again.mp3"))));
    drop({ fileOutside("Memory.wav"), fileOutside("Again.mp3") });
    EXPECT_TRUE(eventually([&] {
        return table()->dropMessage() == QStringLiteral("2 files could not be copied.");
    })) << table()->dropMessage().toStdString();
}

// A drop whose source never answers its reads (a file on a share that has gone
// away; here a file system that answers everything but reads), and then quit: the
// program ends at once instead of waiting on the copy.
TEST_F(DropFilesTest, QuitEndsAtOnceWhileACopyWaitsOnItsSource)
{
    const QString share = elsewhere.filePath(QStringLiteral("share"));
    ASSERT_TRUE(QDir().mkdir(share));
    // It gives up by itself a few seconds after the copy's first read, so that a
    // program that waits on it ends late instead of never.
    StuckFile stuck(share, QStringLiteral("Stuck.wav"), 1 << 20, 5);
    if (!stuck.isValid())
        GTEST_SKIP() << "no file whose read blocks: " << stuck.whyNot().toStdString();
    ASSERT_TRUE(QFile::link(stuck.path(), elsewhere.filePath(QStringLiteral("Stuck.wav"))));
    store({});
    launch();
    drop({ fileOutside("Stuck.wav") });
    // The copy has begun once its temporary file is there.
    ASSERT_TRUE(eventually([&] { return appDirEntries().size() == 1; }));

    QElapsedTimer quit;
    quit.start();
    application.reset();
    settle();
    EXPECT_LT(quit.elapsed(), 1000);
    stuck.release();
    // The copy that was let go cleans up after itself once its read fails.
    EXPECT_TRUE(eventually([&] { return appDirEntries().isEmpty(); }))
        << appDirEntries().join(u' ').toStdString();
}

// What a copy cut short left (the program killed while it copied) is removed at
// the next start; nothing else of the application directory is.
TEST_F(DropFilesTest, WhatACopyCutShortLeftIsRemovedAtTheNextStart)
{
    writeSound(container.appDir() + QStringLiteral("/Rain.wav"), 1);
    ASSERT_TRUE(writeFile(container.appDir() + QStringLiteral("/.quorvale-k3Jz9Q.part"), "half a sound"));
    ASSERT_TRUE(writeFile(container.appDir() + QStringLiteral("/.notes"), "the user's own"));
    store({});
    launch();
    EXPECT_EQ(appDirEntries(), (QStringList { QStringLiteral(".notes"), QStringLiteral("Rain.wav") }));
    EXPECT_EQ(rows(), QStringList { QStringLiteral("Rain") });
}

} // namespace
