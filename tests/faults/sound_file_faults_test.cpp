// Sound files that change between the listing and the tap that plays them: deleted,
// emptied, truncated, or replaced by another format, a text, a picture or a
// directory. The launched program plays each tapped row through the queue engine:
// none of them crashes it or makes it refill without end, what can still be played
// plays, and afterwards a good sound plays as ever and the stored preferences are
// as they were.
#include "QtPrinting.h"
#include "platform/audio/AudioOutput.h"
#include "support/AudioCapture.h"
#include "support/AudioFixtures.h"
#include "system/player/AudioPlayer.h"
#include "system/screens/ScreensFixture.h"

#include <QDir>
#include <QFile>
#include <sndfile.h>

using namespace testaudio;

namespace {

enum class Fault { Delete, Empty, KeepBytes, ReplaceBy, Directory };

struct Case {
    const char* file;
    const char* madeAs; // "wav", "mp3", "flac", "ogg" or "opus": the content the listing saw
    Fault fault;
    qsizetype keep = 0; // KeepBytes: the length it is cut to
    const char* replacement = nullptr; // ReplaceBy: a kind as madeAs, "text" or "png"
    bool plays = false; // what is left is still a sound
};

bool isSilent(const Sound& sound)
{
    for (float sample : sound.samples)
        if (sample != 0.0f)
            return false;
    return true;
}

class SoundFileFaults : public ScreensTest {
protected:
    QByteArray wavBytes() const
    {
        const QString path = scratch.filePath(QStringLiteral("source.wav"));
        writeWav(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testSignal(44100 / 2, 2, 44100));
        return fileContents(path);
    }
    QByteArray mp3Bytes() const { return encodeMp3(testSignal(44100 / 2, 2, 44100), Mp3Options {}).bytes; }

    QByteArray content(const char* kind) const
    {
        const QByteArray what(kind);
        if (what == "wav")
            return wavBytes();
        if (what == "mp3")
            return mp3Bytes();
        if (what == "flac" || what == "ogg" || what == "opus") {
            const int format = what == "flac" ? SF_FORMAT_FLAC | SF_FORMAT_PCM_16
                : what == "ogg"               ? SF_FORMAT_OGG | SF_FORMAT_VORBIS
                                              : SF_FORMAT_OGG | SF_FORMAT_OPUS;
            const QString path = scratch.filePath(QStringLiteral("source.") + QLatin1String(kind));
            writeWav(path, format, 48000, 2, testSignal(48000 / 2, 2, 48000));
            return fileContents(path);
        }
        if (what == "png") {
            static const char header[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0";
            return QByteArray(header, sizeof header - 1).repeated(50);
        }
        return QByteArray("not a sound at all, just some words\n").repeated(100);
    }

    void apply(const Case& c) const
    {
        const QString path = container.appDir() + u'/' + QLatin1String(c.file);
        switch (c.fault) {
        case Fault::Delete:
            QFile::remove(path);
            break;
        case Fault::Empty:
            QFile::resize(path, 0);
            break;
        case Fault::KeepBytes:
            QFile::resize(path, c.keep);
            break;
        case Fault::ReplaceBy:
            writeFile(path, content(c.replacement));
            break;
        case Fault::Directory:
            QFile::remove(path);
            QDir().mkpath(path);
            break;
        }
    }

    int rowOf(const QString& name) const { return static_cast<int>(theVesks.indexOf(name)); }

    QTemporaryDir scratch;
};

} // namespace

TEST_F(SoundFileFaults, ASoundChangedBetweenListingAndPlayingNeitherCrashesNorLoopsWithoutEnd)
{
    const Case cases[] = {
        { "Deleted.wav", "wav", Fault::Delete },
        { "Emptied.wav", "wav", Fault::Empty },
        { "Emptied.mp3", "mp3", Fault::Empty },
        { "Header cut.wav", "wav", Fault::KeepBytes, 20 },
        { "Header only.wav", "wav", Fault::KeepBytes, 44 },
        { "Half the data.wav", "wav", Fault::KeepBytes, 44 + 44100, nullptr, true },
        { "First frame cut.mp3", "mp3", Fault::KeepBytes, 300 },
        { "Half the frames.mp3", "mp3", Fault::KeepBytes, 2000, nullptr, true },
        { "Now an mp3.wav", "wav", Fault::ReplaceBy, 0, "mp3", true },
        { "Now a wav.mp3", "mp3", Fault::ReplaceBy, 0, "wav", true },
        { "Now a text.mp3", "mp3", Fault::ReplaceBy, 0, "text" },
        { "Now a picture.wav", "wav", Fault::ReplaceBy, 0, "png" },
        { "Now a directory.wav", "wav", Fault::Directory },
        { "Emptied FLAC.flac", "flac", Fault::Empty },
        { "FLAC header cut.flac", "flac", Fault::KeepBytes, 20 },
        { "FLAC cut short.flac", "flac", Fault::KeepBytes, 20000, nullptr, true },
        { "Vorbis header cut.ogg", "ogg", Fault::KeepBytes, 30 },
        { "Opus header cut.opus", "opus", Fault::KeepBytes, 30 },
        { "Now a text.flac", "flac", Fault::ReplaceBy, 0, "text" },
        { "Now a wav.ogg", "ogg", Fault::ReplaceBy, 0, "wav", true },
        { "Now a flac.opus", "opus", Fault::ReplaceBy, 0, "flac", true },
    };
    container.writeFile(container.appDir() + QStringLiteral("/Good.wav"), wavBytes());
    for (const Case& c : cases)
        container.writeFile(container.appDir() + u'/' + QLatin1String(c.file), content(c.madeAs));
    store({ .play = "1" });
    launch();
    ASSERT_EQ(theVesks.size(), static_cast<qsizetype>(std::size(cases)) + 1);
    const QStringList storedBefore = storedRow();

    for (const Case& c : cases)
        apply(c);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString name = QString::fromLatin1(c.file).section(u'.', 0, 0);
        CaptureSession capture;
        tapRow(rowOf(name));
        // Half a second of sound, or as much as comes before the queue falls silent.
        CaptureSession::waitForFrames(44100 / 2, c.plays ? 10000 : 500);
        // Where a file is left there is a player, silent or not, and Stop/Pause stops it;
        // where none is, Stop/Pause finds nothing to play either. Both leave "Play".
        const bool fileLeft = c.fault != Fault::Delete && c.fault != Fault::Directory;
        EXPECT_EQ(root->audioPlayer() != nullptr, fileLeft);
        click(find<UIBarButtonItem>("btnStop"));
        EXPECT_EQ(root->audioPlayer(), nullptr);
        EXPECT_EQ(find<UIBarButtonItem>("btnStop")->title(), QStringLiteral("Play"));
        const Sound played = capture.finish();
        if (c.plays) {
            EXPECT_GE(played.frames(), std::size_t { 44100 / 2 });
            EXPECT_FALSE(isSilent(played));
        } else {
            EXPECT_TRUE(isSilent(played)) << played.frames() << " frames";
        }
    }

    // The program goes on: a good sound plays, and nothing was stored on the way.
    CaptureSession capture;
    tapRow(rowOf(QStringLiteral("Good")));
    ASSERT_TRUE(CaptureSession::waitForFrames(44100));
    click(find<UIBarButtonItem>("btnStop"));
    EXPECT_FALSE(isSilent(capture.finish()));
    EXPECT_EQ(storedRow(), storedBefore);
}

TEST_F(SoundFileFaults, ASoundCutShortWhileItPlaysGoesOnOrFallsSilentAndStops)
{
    const QString path = container.appDir() + QStringLiteral("/Shrinking.wav");
    container.writeFile(path, wavBytes());
    store({ .play = "1" });
    launch();
    CaptureSession capture;
    tapRow(rowOf(QStringLiteral("Shrinking")));
    ASSERT_TRUE(CaptureSession::waitForFrames(44100 / 4));
    // Cut in the middle of the data while the queue holds buffers of it, then to
    // nothing at all.
    QFile::resize(path, 44 + 1000);
    const std::int64_t atCut = audio::outputStatistics().framesHandedToSink;
    CaptureSession::waitForFrames(atCut + 44100, 2000);
    QFile::resize(path, 0);
    CaptureSession::waitForFrames(audio::outputStatistics().framesHandedToSink + 44100, 2000);
    click(find<UIBarButtonItem>("btnStop"));
    EXPECT_EQ(root->audioPlayer(), nullptr);
    capture.finish();
}
