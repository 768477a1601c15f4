// An hour of audio looped through the looping file player into an unpaced capture
// sink, a bundled WAV and a bundled MP3 by turns, the player stopped, released and
// made anew every few minutes of audio, as the playback control does. It checks:
//   - every sample: each player's capture is its sound looped without a sample
//     dropped, repeated or changed, up to the ramp-out of its stop, and the captures
//     hold exactly the frames the sink was handed;
//   - memory: the peak resident memory at the end is within 2 % of the peak after
//     the first minute of audio;
//   - descriptors: no file descriptor is left open after a player's teardown;
//   - stops: each capture ends in the stop's ramp-out, not in a click.
// The first two players play half a minute of the WAV and three passes and more of
// the MP3; the later ones the given minutes each (an MP3 at least three passes).
// Usage: soak [minutes of audio, 60] [minutes per player, 5]. Exits 1 on a failure.
// QUORVALE_SOAK_VERBOSE=1 prints each player's figures; QUORVALE_SOAK_KEEP=1 keeps
// the captures (their directory is left in the temporary directory).
#include "../startup/ProcessMemory.h"
#include "platform/audio/AudioOutput.h"
#include "platform/foundation/URL.h"
#include "support/AudioFixtures.h"
#include "system/player/AudioPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <map>
#include <memory>
#include <mpg123.h>
#include <sndfile.h>
#include <unistd.h>
#include <vector>

namespace {

bool failed = false;

void fail(const char* what, long long a = 0, long long b = 0)
{
    std::printf("FAILED: %s (%lld, %lld)\n", what, a, b);
    failed = true;
}

// The frames of one pass of an MP3 as a gapless player plays it: the decoded
// length without the encoder's delay and padding.
std::int64_t mp3PassFrames(const QString& path)
{
    mpg123_handle* handle = mpg123_new(nullptr, nullptr);
    std::int64_t frames = -1;
    if (handle && mpg123_open(handle, QFile::encodeName(path).constData()) == MPG123_OK
        && mpg123_scan(handle) == MPG123_OK)
        frames = mpg123_length(handle);
    mpg123_delete(handle);
    return frames;
}

long peakResidentKib()
{
    long peak = -1;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmHWM:", 6) == 0)
                std::sscanf(line + 6, "%ld", &peak);
        std::fclose(status);
    }
    return peak;
}

// The process's open descriptors and what each names.
std::map<int, QString> openDescriptors()
{
    std::map<int, QString> descriptors;
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir)
        return descriptors;
    const int own = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const int fd = std::atoi(entry->d_name);
        if (fd == own)
            continue;
        char target[4096];
        const ssize_t n = ::readlinkat(own, entry->d_name, target, sizeof target - 1);
        descriptors[fd] = n > 0 ? QString::fromLocal8Bit(target, n) : QString();
    }
    ::closedir(dir);
    return descriptors;
}

struct Source {
    QString path;
    bool mp3;
    std::vector<std::int16_t> reference; // WAV: the file's samples, interleaved
    std::int64_t passFrames; // frames of one pass of the loop
};

// A capture read front to back in pieces, so that checking an hour of audio takes
// the same little memory as checking a minute.
class CaptureReader {
public:
    explicit CaptureReader(const QString& path)
    {
        m_file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &m_info);
        m_chunk.resize(std::size_t(4096) * std::size_t(std::max(m_info.channels, 1)));
    }
    ~CaptureReader()
    {
        if (m_file)
            sf_close(m_file);
    }
    CaptureReader(const CaptureReader&) = delete;
    CaptureReader& operator=(const CaptureReader&) = delete;

    bool ok() const { return m_file != nullptr; }
    int rate() const { return m_info.samplerate; }
    int channels() const { return m_info.channels; }
    std::int64_t frames() const { return m_info.frames; }

    // The next frame, or null at the end.
    const short* next()
    {
        if (m_at == m_filled) {
            m_filled = m_file ? sf_readf_short(m_file, m_chunk.data(), 4096) : 0;
            m_at = 0;
            if (m_filled <= 0)
                return nullptr;
        }
        return m_chunk.data() + (m_at++) * m_info.channels;
    }

private:
    SF_INFO m_info {};
    SNDFILE* m_file = nullptr;
    std::vector<short> m_chunk;
    sf_count_t m_filled = 0;
    sf_count_t m_at = 0;
};

// The largest sample of a capture's last frame: the stop ramps out, so a capture
// ends in silence and not in a click.
int lastFrameLevel(const QString& path)
{
    CaptureReader capture(path);
    int level = 0;
    for (const short* f; (f = capture.next());) {
        level = 0;
        for (int c = 0; c < capture.channels(); ++c)
            level = std::max(level, std::abs(int(f[c])));
    }
    return level;
}

// Checks one player's capture; answers how many frames from its start are exactly
// the loop.
std::int64_t checkCapture(const Source& source, const QString& path)
{
    CaptureReader capture(path);
    const std::int64_t pass = source.passFrames;
    const int channels = capture.channels();
    const std::size_t frameBytes = sizeof(short) * std::size_t(channels);
    std::int64_t exact = 0;
    if (!source.mp3) {
        // The file's frames over and over.
        const short* r = source.reference.data();
        for (const short* f;
             (f = capture.next()) && std::memcmp(f, r + (exact % pass) * channels, frameBytes) == 0;)
            ++exact;
        return exact;
    }
    // Every pass from the second on equals the one before it; the first may differ
    // only in its first frames, which it decodes without the end of the sound
    // before them. A second reader runs one pass behind.
    if (capture.frames() < 3 * pass) {
        fail("an MP3 capture is too short to check its passes", capture.frames(), pass);
        return 0;
    }
    CaptureReader behind(path);
    bool silent = true;
    for (std::int64_t i = 0; i < pass; ++i) {
        const short* f = capture.next();
        for (int c = 0; c < channels && silent; ++c)
            silent = f[c] == 0;
    }
    if (silent)
        fail("the first MP3 pass is silent");
    std::int64_t i = pass;
    std::int64_t lastFirstPassDifference = -1;
    for (const short* f; (f = capture.next()); ++i) {
        const short* b = behind.next();
        if (std::memcmp(f, b, frameBytes) == 0)
            continue;
        if (i < 2 * pass) {
            lastFirstPassDifference = i - pass;
            continue;
        }
        break;
    }
    if (lastFirstPassDifference >= 4 * 1152)
        fail("the first MP3 pass differs from the second beyond its first frames", lastFirstPassDifference);
    return i;
}

// What the run is asked for, in frames at the sounds' rate.
struct Plan {
    int rate = 0;
    double minutesPerPlayer = 0;
    std::int64_t totalTarget = 0;
    std::int64_t perPlayer = 0;
    std::int64_t ramp = 0; // the stop's ramp-out, a few milliseconds, allowed up to 0.1 s
};

// What the run has done so far.
struct Totals {
    std::int64_t handed = 0, captured = 0, exact = 0, passes = 0;
    long peakAfterFirstMinute = -1;
    int players = 0;
    int unramped = 0;
};

// Reads the bundled sounds: the WAV's samples and each sound's pass. Answers the
// sounds' rate, or 0 when one of them cannot be read.
int loadSources(std::vector<Source>& sources)
{
    int rate = 0;
    for (Source& source : sources) {
        if (source.mp3) {
            source.passFrames = mp3PassFrames(source.path);
        } else {
            const testaudio::Sound wav = testaudio::readSound(source.path);
            source.reference = testaudio::toInt16(wav.samples);
            source.passFrames = std::int64_t(wav.frames());
            rate = wav.rate;
        }
        if (source.passFrames <= 0) {
            std::printf("FAILED: cannot read %s\n", qPrintable(source.path));
            return 0;
        }
    }
    return rate;
}

// The frames the next player plays: half a minute for each of the first two, the
// minutes per player (up to what is left) for the later ones, and for an MP3 at
// least enough to be checked pass against pass.
std::int64_t framesForPlayer(const Source& source, const Plan& plan, const Totals& totals)
{
    std::int64_t until = totals.players < 2 ? std::int64_t(30) * plan.rate
                                            : std::min(plan.perPlayer, plan.totalTarget - totals.handed);
    if (source.mp3)
        until = std::max(until, source.passFrames * 16 / 5);
    return until;
}

// Plays one player until it has handed `until` frames to the sink, then stops and
// releases it. The peak resident memory is taken when the run passes its first
// minute of audio.
void playOnePlayer(
    const Source& source, std::int64_t until, std::int64_t handedBefore, const Plan& plan, Totals& totals)
{
    const std::shared_ptr<NSURL> url = NSURL::fileURLWithPath(source.path);
    auto player = std::make_unique<AudioPlayer>();
    player->initWithURL(url.get());
    player->play();
    QElapsedTimer stalled;
    stalled.start();
    std::int64_t last = handedBefore;
    while (audio::outputStatistics().framesHandedToSink - handedBefore < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const std::int64_t now = audio::outputStatistics().framesHandedToSink;
        if (now != last) {
            last = now;
            stalled.restart();
            if (totals.peakAfterFirstMinute < 0
                && totals.handed + now - handedBefore >= std::int64_t(60) * plan.rate)
                totals.peakAfterFirstMinute = peakResidentKib();
        } else if (stalled.elapsed() > 10000) {
            fail("the player stopped handing samples over", totals.players, now - handedBefore);
            break;
        }
    }
    player->stop();
}

// After a player's teardown the output falls idle and, from the third player on,
// no descriptor is left open or closed.
void checkTeardown(const std::map<int, QString>& before, int player)
{
    if (!audio::waitUntilOutputIdle(30000))
        fail("the output did not fall idle after a teardown", player);

    const std::map<int, QString> after = openDescriptors();
    if (player >= 2 && after != before) {
        for (const auto& [fd, name] : after)
            if (!before.count(fd))
                std::printf("  left open after player %d: %d -> %s\n", player, fd, qPrintable(name));
        fail("descriptors changed over a player's life", std::int64_t(before.size()),
            std::int64_t(after.size()));
    }
}

// Checks a finished player's capture: it holds the frames handed to the sink, at
// the sounds' rate, is the loop up to the stop's ramp-out and ends in silence. Adds
// the player to the totals.
void checkPlayerCapture(
    const Source& source, const QString& capturePath, std::int64_t handed, const Plan& plan, Totals& totals)
{
    std::int64_t captured = 0;
    {
        CaptureReader capture(capturePath);
        captured = capture.frames();
        if (!capture.ok() || capture.rate() != plan.rate)
            fail("a capture is missing or not at the sounds' rate", totals.players, capture.rate());
    }
    if (captured != handed)
        fail("a capture does not hold the frames handed to the sink", captured, handed);
    const std::int64_t exact = checkCapture(source, capturePath);
    const int endLevel = lastFrameLevel(capturePath);
    if (endLevel > 64) {
        fail("a capture ends without the stop's ramp-out (last sample level, player)", endLevel,
            totals.players);
        ++totals.unramped;
    }
    if (!qEnvironmentVariableIsSet("QUORVALE_SOAK_KEEP"))
        QFile::remove(capturePath);
    if (captured - exact > plan.ramp)
        fail("a capture departs from the loop before the stop's ramp-out", totals.players, exact);
    if (qEnvironmentVariableIsSet("QUORVALE_SOAK_VERBOSE"))
        std::printf("  player %d (%s): %lld frames handed, %lld exact, last sample level %d\n",
            totals.players, source.mp3 ? "mp3" : "wav", static_cast<long long>(handed),
            static_cast<long long>(exact), endLevel);
    totals.handed += handed;
    totals.captured += captured;
    totals.exact += exact;
    totals.passes += exact / source.passFrames;
}

void printReport(const Plan& plan, const Totals& totals, long peakAtEnd, double seconds)
{
    std::printf(
        "soak: %.1f minutes of audio (%lld frames at %d Hz) through %d players, %.1f minutes per player, "
        "WAV and MP3 by turns, in %.1f s\n",
        double(totals.handed) / plan.rate / 60, static_cast<long long>(totals.handed), plan.rate,
        totals.players, plan.minutesPerPlayer, seconds);
    std::printf(
        "  frames: %lld handed to the sink, %lld captured, %lld exactly the loop (%lld whole passes), "
        "%lld in the players' stop ramps\n",
        static_cast<long long>(totals.handed), static_cast<long long>(totals.captured),
        static_cast<long long>(totals.exact), static_cast<long long>(totals.passes),
        static_cast<long long>(totals.captured - totals.exact));
    std::printf(
        "  peak resident memory: %ld KiB after the first minute of audio, %ld KiB at the end: %+.2f %% "
        "(limit +2 %%)\n",
        totals.peakAfterFirstMinute, peakAtEnd,
        100.0 * double(peakAtEnd - totals.peakAfterFirstMinute) / double(totals.peakAfterFirstMinute));
    std::printf("  stops: %d of %d players ended without ramping out\n", totals.unramped, totals.players);
    printProcessMemory();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const double minutesOfAudio = argc > 1 ? std::atof(argv[1]) : 60;

    const QDir bundled(QStringLiteral(QUORVALE_BUILD_APP_DIR));
    std::vector<Source> sources {
        { bundled.filePath(QStringLiteral("Rain.wav")), false, {}, 0 },
        { bundled.filePath(QStringLiteral("Ocean Waves.mp3")), true, {}, 0 },
    };
    Plan plan;
    plan.rate = loadSources(sources);
    if (plan.rate <= 0)
        return 1;
    plan.minutesPerPlayer = argc > 2 ? std::atof(argv[2]) : 5;
    plan.totalTarget = std::int64_t(minutesOfAudio * 60 * plan.rate);
    plan.perPlayer = std::int64_t(plan.minutesPerPlayer * 60 * plan.rate);
    plan.ramp = plan.rate / 10;

    QTemporaryDir work;
    work.setAutoRemove(!qEnvironmentVariableIsSet("QUORVALE_SOAK_KEEP"));
    Totals totals;
    std::map<int, QString> afterWarmUp;
    QElapsedTimer clock;
    clock.start();

    audio::resetOutputStatistics();
    while (totals.handed < plan.totalTarget) {
        const Source& source = sources[std::size_t(totals.players) % sources.size()];
        const QString capturePath = work.filePath(QStringLiteral("capture-%1.wav").arg(totals.players));
        audio::useCaptureSink(capturePath, audio::Pacing::Unpaced);
        const std::map<int, QString> before = openDescriptors();
        const std::int64_t handedBefore = audio::outputStatistics().framesHandedToSink;

        playOnePlayer(source, framesForPlayer(source, plan, totals), handedBefore, plan, totals);
        checkTeardown(before, totals.players);
        const std::int64_t handed = audio::outputStatistics().framesHandedToSink - handedBefore;
        // The next player's capture goes to a file of its own, so this one is complete.
        audio::useNullSink(audio::Pacing::Unpaced);
        checkPlayerCapture(source, capturePath, handed, plan, totals);
        ++totals.players;
        // The first two players, one of each sound, also make what lives on (the
        // output's thread); what a player leaves open is counted from then on.
        if (totals.players == 2)
            afterWarmUp = openDescriptors();
    }
    const long peakAtEnd = peakResidentKib();
    if (openDescriptors() != afterWarmUp)
        fail("descriptors changed between the first minute and the end");

    printReport(plan, totals, peakAtEnd, double(clock.elapsed()) / 1000.0);
    if (totals.captured != totals.handed)
        fail("the captures do not add up to the frames handed over", totals.captured, totals.handed);
    if (totals.peakAfterFirstMinute <= 0 || double(peakAtEnd) > 1.02 * double(totals.peakAfterFirstMinute))
        fail("peak resident memory grew", totals.peakAfterFirstMinute, peakAtEnd);
    std::printf("%s\n", failed ? "soak FAILED" : "soak passed");
    return failed ? 1 : 0;
}
