// Sound files dropped on the real list, offscreen, as a file manager drops them
// (text/uri-list of file:// URLs): what is copied into the application directory,
// under which names, and what the list shows at once.

#include "ScreensFixture.h"
#include "platform/audio/AudioOutput.h"
#include "support/AudioFixtures.h"
#include "system/player/AudioPlayer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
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

// All or nothing: a drop that holds anything but local .wav and .mp3 files copies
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
            QStringLiteral("Only .wav and .mp3 files can be added. Nothing was copied."));
        // Copies run on a thread of their own: give one every chance to show up.
        QTest::qWait(200);
        EXPECT_EQ(appDirEntries(), entriesBefore);
        EXPECT_EQ(rows(), QStringList { QStringLiteral("Rain") });
    }
    // The message goes by itself.
    EXPECT_TRUE(eventually([&] { return table()->dropMessage().isEmpty(); }));
}

} // namespace
