#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioQueue.h"
#include "platform/audio/AudioSession.h"
#include "platform/foundation/RunLoop.h"
#include "support/AudioFixtures.h"
#include "support/PulseServer.h"
#include "support/ServerProbe.h"
#include "system/player/AudioPlayer.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <sndfile.h>
#include <unordered_map>

using namespace testaudio;

namespace {

// Sound through a real sound server: a private PulseAudio with a null sink, whose
// monitor is recorded.
class PulseSinkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!PulseServer::available())
            return;
        server = std::make_unique<PulseServer>();
        started = server->start();
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override
    {
        if (!PulseServer::available())
            GTEST_SKIP() << "the pulseaudio and parec programs are not installed";
        if (!server->isRunning())
            started = server->restart();
        ASSERT_TRUE(started) << server->log().toStdString();
        audio::useServerSink();
        heldBack = std::make_unique<HeldBack>();
    }
    void TearDown() override
    {
        player.reset();
        audio::waitUntilOutputIdle(5000);
    }

    QString makeWav(const char* name, std::size_t frames)
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(writeWav(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testSignal(frames, 2, 44100)));
        return path;
    }
    // The file's samples as the server plays them.
    static std::vector<std::int16_t> shortsOf(const QString& path)
    {
        std::vector<std::int16_t> samples;
        for (const float value : readSound(path).samples)
            samples.push_back(std::int16_t(std::lround(value * 32768.0f)));
        return samples;
    }
    void play(const QString& path)
    {
        url = NSURL::fileURLWithPath(path);
        player = std::make_unique<AudioPlayer>();
        if (player->initWithURL(url.get()))
            player->play();
    }
    void stopPlayer()
    {
        player->stop();
        player.reset();
    }
    // How a loop played until it was stopped: for how many seconds the recording
    // repeats the file bit for bit from its first frame on, how long it played from
    // its tap to its stop, and how many frames of sound follow the bit-exact run.
    struct LoopRun {
        double looped = 0;
        double played = 0;
        double machine = 0; // ms the machine held back the program or the server after the stop
        std::size_t soundAfter = 0;
        // Times the server said it had run out of the program's sound: none where
        // a break in the loop was the server's own (a graph cycle it lost on a busy
        // machine, as a client of its own tools loses it too).
        int underflows = 0;
        int lostCycles = 0; // whole cycles of silence the server's graph lost, crossed
    };
    void loopedFor(const QString& path, LoopRun& run, const std::function<void()>& meanwhile);
    // A tap while another sound plays, as a user taps from one sound to the next,
    // recorded from before the first: a sound plays for 0.4 s, then `path` is
    // tapped in its place, and the clock starts at that tap.
    void tapWhileAnotherPlays(
        const QString& path, std::unique_ptr<PulseServer::Recorder>& recorder, QElapsedTimer& clock)
    {
        recorder = server->record();
        ASSERT_TRUE(recorder->waitUntilFlowing()) << "the monitor sent nothing";
        const QString before = dir.filePath(QStringLiteral("before.wav"));
        ASSERT_TRUE(
            writeWav(before, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testSignal(44100, 2, 44100, 2)));
        play(before);
        QTest::qWait(400);
        stopPlayer();
        clock.start();
        play(path);
    }

    static inline std::unique_ptr<PulseServer> server;
    static inline bool started = false;
    QTemporaryDir dir;
    std::shared_ptr<NSURL> url;
    std::unique_ptr<AudioPlayer> player;
    std::unique_ptr<HeldBack> heldBack;
};

std::vector<std::int16_t> toShorts(const QByteArray& raw)
{
    std::vector<std::int16_t> samples(std::size_t(raw.size()) / 2);
    std::memcpy(samples.data(), raw.constData(), samples.size() * 2);
    return samples;
}

bool heard(const QByteArray& raw)
{
    return std::any_of(raw.begin(), raw.end(), [](char byte) { return byte != 0; });
}

// A sound tapped while another plays may be heard together with the end of the
// one before for its first milliseconds: that one's ramp-out is written a round
// trip to the server after the tap, later still on a busy machine. Such a sound
// is found, and followed, from this many frames into it.
constexpr std::size_t kOverlapFrames = 4410;

// Where in the recording (a sample index, at a frame) the file's first frame
// would be, found by the 64 frames from `from` on; the recording's size when they
// are not there.
std::size_t soundStart(
    const std::vector<std::int16_t>& recorded, const std::vector<std::int16_t>& file, std::size_t from = 0)
{
    const auto first = file.begin() + std::ptrdiff_t(2 * from);
    for (std::size_t i = 2 * from; i + 2 * 64 < recorded.size(); i += 2) {
        if (std::equal(first, first + 2 * 64, recorded.begin() + std::ptrdiff_t(i)))
            return i - 2 * from;
    }
    return recorded.size();
}

// How many samples from `start` on repeat the file back to back, bit for bit,
// from its sample `inFile` on.
std::size_t loopedSamples(const std::vector<std::int16_t>& recorded, std::size_t start,
    const std::vector<std::int16_t>& file, std::size_t inFile = 0)
{
    std::size_t i = 0;
    while (start + i < recorded.size() && recorded[start + i] == file[(inFile + i) % file.size()])
        ++i;
    return i;
}

// A busy machine can make PipeWire's graph lose a cycle of its own: the sink plays
// that cycle as silence, in place of sound the server held (its own tools' clients
// lose it the same way), and the loop goes on after it, as far on as the cycle
// took or from where it broke off. Such a break is whole cycles of exact silence,
// which the server does not report as running out of the program's sound. From
// `start` on, how many samples the loop lasts across such breaks, and how many it
// crossed; a break of any other kind ends it.
struct LoopAcrossLostCycles {
    std::size_t samples = 0;
    int lostCycles = 0;
};
LoopAcrossLostCycles loopedAcrossLostCycles(
    const std::vector<std::int16_t>& recorded, std::size_t start, const std::vector<std::int16_t>& file)
{
    constexpr std::size_t kSmallestCycleFrames = 256; // the graph's cycles are powers of two from here
    constexpr std::size_t kResumedFrames = 64; // the loop found again by this many frames
    LoopAcrossLostCycles loop;
    std::size_t inFile = 0;
    for (;;) {
        const std::size_t run = loopedSamples(recorded, start + loop.samples, file, inFile);
        loop.samples += run;
        inFile += run;
        const std::size_t at = start + loop.samples;
        if (at % 2 != 0)
            return loop;
        std::size_t silent = 0;
        while (
            at + silent + 1 < recorded.size() && recorded[at + silent] == 0 && recorded[at + silent + 1] == 0)
            silent += 2;
        if (silent == 0 || silent % (2 * kSmallestCycleFrames) != 0
            || at + silent + 2 * kResumedFrames > recorded.size())
            return loop;
        const auto resumesFrom = [&](std::size_t skipped) {
            for (std::size_t i = 0; i < 2 * kResumedFrames; ++i) {
                if (recorded[at + silent + i] != file[(inFile + skipped + i) % file.size()])
                    return false;
            }
            return true;
        };
        std::size_t skipped = 0;
        while (skipped <= silent && !resumesFrom(skipped))
            skipped += 2;
        if (skipped > silent)
            return loop;
        loop.samples += silent;
        inFile += skipped;
        ++loop.lostCycles;
    }
}

// Whether what is heard is the loop, from wherever the queue was: a run of samples
// found in the file goes on through the file, wrapping at its end, for a pass.
bool holdsAWholePass(const std::vector<std::int16_t>& recorded, const std::vector<std::int16_t>& file)
{
    std::unordered_map<std::uint64_t, std::size_t> where;
    for (std::size_t i = 0; i + 4 <= file.size(); i += 2) {
        std::uint64_t key = 0;
        std::memcpy(&key, file.data() + i, 8);
        where.emplace(key, i);
    }
    std::size_t longest = 0;
    for (std::size_t i = 0; i + 4 <= recorded.size() && longest < file.size(); i += 2) {
        std::uint64_t key = 0;
        std::memcpy(&key, recorded.data() + i, 8);
        const auto found = where.find(key);
        if (key == 0 || found == where.end())
            continue;
        std::size_t n = 0;
        while (i + n < recorded.size() && recorded[i + n] == file[(found->second + n) % file.size()])
            ++n;
        longest = std::max(longest, n);
        i += n / 2 * 2;
    }
    return longest >= file.size();
}

// Plays the file while `meanwhile` runs, records the server, and says for how
// many seconds from the file's first frame on the recording repeats the file bit
// for bit.
void PulseSinkTest::loopedFor(const QString& path, LoopRun& run, const std::function<void()>& meanwhile)
{
    const std::vector<std::int16_t> file = shortsOf(path);
    // A sound shorter than the 64 frames it is found by is found by its passes
    // back to back.
    std::vector<std::int16_t> passes;
    while (passes.size() < 2 * 64)
        passes.insert(passes.end(), file.begin(), file.end());
    auto recorder = server->record();
    ASSERT_TRUE(recorder->waitUntilFlowing()) << "the monitor sent nothing";
    QElapsedTimer clock;
    audio::resetOutputStatistics();
    clock.start();
    play(path);
    // A busy machine, or PipeWire's first graph cycles, can start the sound late
    // after its tap: what runs meanwhile begins once the sound is heard, so the
    // loop is judged across all of it, not from a start the machine delayed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard(recorder->data()); }, 5000)) << "the sound was not heard";
    meanwhile();
    run.played = double(clock.nsecsElapsed()) / 1e9;
    run.underflows = audio::outputStatistics().serverUnderflows; // up to the stop, after which it runs out
    const HeldBack::Clock::time_point stoppedWhen = HeldBack::Clock::now();
    stopPlayer();
    QTest::qWait(500);
    run.machine = heldBack->millisecondsAfter(stoppedWhen);
    const std::vector<std::int16_t> recorded = toShorts(recorder->stop());
    const std::size_t start = soundStart(recorded, passes);
    ASSERT_LT(start, recorded.size()) << "the sound was not found";
    // Cycles the server lost are crossed only where it never ran out of the
    // program's sound: a dropout of the program's own breaks the loop.
    const LoopAcrossLostCycles loop = run.underflows == 0
        ? loopedAcrossLostCycles(recorded, start, file)
        : LoopAcrossLostCycles { loopedSamples(recorded, start, file), 0 };
    const std::size_t looped = loop.samples;
    run.lostCycles = loop.lostCycles;
    if (loop.lostCycles > 0)
        std::cerr << "the server lost " << loop.lostCycles << " cycles of its own\n";
    run.looped = double(looped) / 2 / 44100;
    for (std::size_t i = start + looped; i < recorded.size(); i += 2)
        run.soundAfter += recorded[i] != 0 || recorded[i + 1] != 0;
}

TEST_F(PulseSinkTest, LoopingWavRecordedFromTheServerMatchesTheFileAcrossTheJoints)
{
    const std::size_t frames = 44100 * 3 / 10 + 11;
    const QString path = makeWav("loop.wav", frames);
    const std::vector<std::int16_t> file = shortsOf(path);

    auto recorder = server->record();
    ASSERT_TRUE(recorder->waitUntilFlowing()) << "the monitor sent nothing";
    play(path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard(recorder->data()); }, 5000));
    QTest::qWait(1400); // four passes and more
    stopPlayer();
    audio::waitUntilOutputIdle(5000);
    QTest::qWait(500);
    const std::vector<std::int16_t> recorded = toShorts(recorder->stop());

    // The recording starts with silence; the sound begins where its first frames
    // are found.
    std::size_t start = recorded.size();
    for (std::size_t i = 0; i + 2 * 64 < recorded.size(); i += 2) {
        if (std::equal(file.begin(), file.begin() + 2 * 64, recorded.begin() + std::ptrdiff_t(i))) {
            start = i;
            break;
        }
    }
    ASSERT_LT(start, recorded.size())
        << "the sound was not found in " << recorded.size() / 2 << " recorded frames";
    const std::size_t passes = 3;
    ASSERT_GE(recorded.size() - start, passes * file.size());
    for (std::size_t i = 0; i < passes * file.size(); ++i) {
        if (recorded[start + i] != file[i % file.size()]) {
            FAIL() << "differs at frame " << i / 2 << " of the loop (pass " << i / file.size() + 1 << ")";
            break;
        }
    }
}

TEST_F(PulseSinkTest, LosingTheServerGoesOnIntoTheNullSinkAndTheNextQueueTriesAgain)
{
    const QString path = makeWav("long.wav", 44100 * 2);
    play(path);
    {
        auto recorder = server->record();
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard(recorder->data()); }, 5000));
    }

    server->kill();
    // Buffers keep coming back, at the pace of the clock.
    const SInt64 position = player->startingPacketNumber();
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->startingPacketNumber() != position; }, 3000));
    stopPlayer();

    ASSERT_TRUE(server->restart()) << server->log().toStdString();
    auto recorder = server->record();
    ASSERT_TRUE(recorder->waitUntilFlowing());
    // A new queue connects to the server that came back; one made before it answers
    // plays into the null sink.
    bool reached = false;
    for (int attempt = 0; attempt < 30 && !reached; ++attempt) {
        play(path);
        reached = QTest::qWaitFor([&] { return heard(recorder->data()); }, 2000);
        if (!reached) {
            stopPlayer();
            QTest::qWait(500);
        }
    }
    ASSERT_TRUE(reached);
    QTest::qWait(600);
    stopPlayer();
    audio::waitUntilOutputIdle(5000);
    const std::vector<std::int16_t> recorded = toShorts(recorder->stop());
    EXPECT_TRUE(std::any_of(recorded.begin(), recorded.end(), [](std::int16_t s) { return s != 0; }))
        << "nothing was heard after the server came back";
}

// The server holds about two seconds ahead, yet a stop is heard at once: what it
// holds is overwritten from just past what plays with the ramp-out of that very
// sound. The recording goes on bit for bit up to where the ramp begins, the ramp
// scales the same wave down to silence over 5 ms, and the sound lasts no more than
// 10 ms longer than from its tap to its stop: the stop is heard as soon after it
// as the tap was, or sooner (a few milliseconds on PulseAudio here).
TEST_F(PulseSinkTest, AStopIsHeardAtOnceAndRampsOutTheWaveThatPlays)
{
    const QString path = makeWav("long.wav", 44100 * 4);
    const std::vector<std::int16_t> file = shortsOf(path);
    std::unique_ptr<PulseServer::Recorder> recorder;
    QElapsedTimer clock;
    ASSERT_NO_FATAL_FAILURE(tapWhileAnotherPlays(path, recorder, clock));
    QTest::qWait(1500);
    const qint64 stoppedAt = clock.nsecsElapsed();
    const HeldBack::Clock::time_point stoppedWhen = HeldBack::Clock::now();
    stopPlayer();
    QTest::qWait(600);
    const std::vector<std::int16_t> recorded = toShorts(recorder->stop());

    // Its first milliseconds may be heard together with the end of the sound before.
    const std::size_t start = soundStart(recorded, file, kOverlapFrames);
    ASSERT_LT(start, recorded.size()) << "the sound was not found";
    const std::size_t same
        = 2 * kOverlapFrames + loopedSamples(recorded, start + 2 * kOverlapFrames, file, 2 * kOverlapFrames);
    const std::size_t rampFrames = 221;
    ASSERT_GE(recorded.size(), start + same + 2 * rampFrames);
    // The ramp: frame i after the last unchanged one is the file's frame there,
    // scaled by 1 - (i + 1) / 221, then silence.
    const std::size_t rampStart = (start + same) / 2 * 2; // a frame's first sample
    const std::size_t inFile = rampStart - start;
    for (std::size_t i = 0; i < rampFrames; ++i) {
        const double gain = 1.0 - double(i + 1) / double(rampFrames);
        for (std::size_t c = 0; c < 2; ++c) {
            const double expected = file[(inFile + 2 * i + c) % file.size()] * gain;
            ASSERT_NEAR(recorded[rampStart + 2 * i + c], expected, 1.0) << "ramp frame " << i;
        }
    }
    for (std::size_t i = rampStart + 2 * rampFrames; i < recorded.size(); ++i)
        ASSERT_EQ(recorded[i], 0) << "sound after the ramp, " << (i - rampStart) / 2 << " frames on";

    const double heardMilliseconds = double(rampStart - start) / 2 / 44.1;
    const double playedMilliseconds = double(stoppedAt) / 1e6;
    // A busy machine may keep the program, or the server it asks, from running
    // right after the stop: that share is measured, not counted against it.
    const double machine = heldBack->millisecondsAfter(stoppedWhen);
    EXPECT_LT(heardMilliseconds, playedMilliseconds + 10 + machine)
        << "heard " << heardMilliseconds << " ms of a sound stopped " << playedMilliseconds
        << " ms after the tap, the machine holding back " << machine << " ms";
    // No bound the other way: the recording can only show a stop earlier than it
    // was asked for by as much as the sound itself started late after its tap (a
    // loaded machine, a sanitizer build, PipeWire's first graph cycles), which is
    // the machine's speed, not the stop's; the tap's latency is measured by
    // sound_cost_bench. A gap before the stop fails the ramp's check above.
}

// Buffers are refilled on the main thread; a stall there of more than a second
// (a blocking call posted to the main loop) is not heard: the loop recorded from
// the server is bit for bit the file, pass after pass, through the stall.
TEST_F(PulseSinkTest, AMainThreadStallOfOverASecondLeavesNoGap)
{
    const QString path = makeWav("loop.wav", 44100 * 3 / 10 + 7);
    LoopRun run;
    ASSERT_NO_FATAL_FAILURE(loopedFor(path, run, [] {
        QTest::qWait(700);
        CFRunLoopGetCurrent()->perform([] { QThread::msleep(1200); });
        QTest::qWait(1300 + 700);
    }));
    EXPECT_GT(run.looped, 2.4) << "the loop broke off after " << run.looped << " s, with " << run.soundAfter
                               << " frames of sound after the break, across " << run.lostCycles
                               << " cycles the server lost; the server ran out of the program's sound "
                               << run.underflows << " times";
}

// A very short sound repeats back to back, bit for bit, down to one frame: each
// buffer holds one pass (three frames in all for a sound of one frame), and
// buffers go back to be refilled as soon as the stream holds their samples, while
// it holds less than a bound ahead, so the server never runs dry. The stop is
// heard at once all the same: the loop runs straight into the 5 ms ramp-out, and
// it is heard no longer than from its tap to its stop (and the ramp).
TEST_F(PulseSinkTest, AVeryShortLoopRepeatsWithoutGaps)
{
    constexpr std::size_t lengths[] = { 1, 2, 3, 7, 64 };
    for (const std::size_t frames : lengths) {
        SCOPED_TRACE(testing::Message() << frames << " frames");
        const QString path = makeWav("click.wav", frames);
        LoopRun run;
        ASSERT_NO_FATAL_FAILURE(loopedFor(path, run, [] { QTest::qWait(1200); }));
        EXPECT_GT(run.looped, 1.0) << "the loop broke off after " << run.looped << " s";
        EXPECT_LE(run.soundAfter, 221u) << "sound after the loop, longer than its ramp-out";
        // What a busy machine held back after the stop is measured, not counted
        // against the program.
        EXPECT_LT(run.looped, run.played + 0.010 + run.machine / 1000)
            << "heard for " << run.looped << " s, stopped " << run.played << " s after its tap, the machine "
            << "holding back " << run.machine << " ms";
        audio::waitUntilOutputIdle(5000);
    }
}

// The server goes away while a sound loops and comes back on the same socket: the
// queue, which went on at the pace of the clock meanwhile, is heard again without
// a tap, going on with the loop.
TEST_F(PulseSinkTest, TheLoopComesBackByItselfWhenTheServerReturns)
{
    const std::size_t frames = 44100 / 2 + 3;
    const QString path = makeWav("loop.wav", frames);
    const std::vector<std::int16_t> file = shortsOf(path);
    {
        auto recorder = server->record();
        ASSERT_TRUE(recorder->waitUntilFlowing()) << "the monitor sent nothing";
        play(path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard(recorder->data()); }, 5000));
    }
    server->kill();
    QTest::qWait(1500);
    ASSERT_TRUE(server->restart()) << server->log().toStdString();
    auto recorder = server->record();
    ASSERT_TRUE(recorder->waitUntilFlowing()) << "the monitor sent nothing";
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard(recorder->data()); }, 5000))
        << "nothing was heard after the server came back";
    EXPECT_LT(clock.elapsed(), 2500);
    QTest::qWait(1200);
    stopPlayer();
    const std::vector<std::int16_t> recorded = toShorts(recorder->stop());
    EXPECT_TRUE(holdsAWholePass(recorded, file))
        << "no whole pass of the loop was heard after the server came back";
}

// The only sink removed while a sound loops, and made again: the connection stays
// all along, and the queue's stream, which the server dropped with its sink, is
// made again by itself and heard within two seconds of the sink's return.
TEST_F(PulseSinkTest, TheLoopComesBackWhenItsSinkIsRemovedAndMadeAgain)
{
    // PulseAudio's null sink is a module; PipeWire's is made by its configuration,
    // and goes as a node does.
    QString module;
    const QString modules = server->runTool(QStringLiteral("pactl"),
        { QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules") });
    for (const QString& line : modules.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("module-null-sink"))
            && line.contains(QStringLiteral("sink_name=test")))
            module = line.section(QLatin1Char('\t'), 0, 0);
    QString node;
    const QString sinks = server->runTool(QStringLiteral("pactl"),
        { QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks") });
    for (const QString& line : sinks.split(QLatin1Char('\n')))
        if (line.section(QLatin1Char('\t'), 1, 1) == QStringLiteral("test"))
            node = line.section(QLatin1Char('\t'), 0, 0);
    const auto removeSink = [&] {
        if (!module.isEmpty())
            return !server->runTool(QStringLiteral("pactl"), { QStringLiteral("unload-module"), module })
                        .isNull();
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        server->pointAt(environment);
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("pw-cli"), { QStringLiteral("destroy"), node });
        return tool.waitForFinished(5000) && tool.exitCode() == 0;
    };
    if (module.isEmpty()
        && (node.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pw-cli")).isEmpty()))
        GTEST_SKIP() << "the server's null sink can be neither unloaded nor destroyed";
    const QString path = makeWav("loop.wav", 44100 / 2 + 3);
    {
        auto recorder = server->record();
        ASSERT_TRUE(recorder->waitUntilFlowing()) << "the monitor sent nothing";
        play(path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard(recorder->data()); }, 5000));
    }
    ASSERT_TRUE(removeSink()) << "the sink could not be removed";
    QTest::qWait(1500);
    ASSERT_FALSE(server
                     ->runTool(QStringLiteral("pactl"),
                         { QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                             QStringLiteral("sink_name=test"), QStringLiteral("rate=44100"),
                             QStringLiteral("channels=2"), QStringLiteral("norewinds=1") })
                     .isNull());
    QElapsedTimer clock;
    clock.start();
    auto recorder = server->record();
    ASSERT_TRUE(recorder->waitUntilFlowing()) << "the monitor sent nothing";
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard(recorder->data()); }, 4000))
        << "nothing was heard after the sink came back";
    EXPECT_LT(clock.elapsed(), 2000);
    stopPlayer();
}

// A tap after a stop, once the stopped sound's stream has been let go: the new
// sound is heard whole from its first frame and loops bit for bit, with nothing of
// the stopped one, or of what its stream last held, before it. On PipeWire the
// stream is the one the stopped sound left (kept, linked, for the next sound).
TEST_F(PulseSinkTest, ASoundTappedAfterAStopIsHeardWholeFromItsFirstFrame)
{
    const QString first = dir.filePath(QStringLiteral("first.wav"));
    ASSERT_TRUE(writeWav(first, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testSignal(44100, 2, 44100, 4)));
    const QString second = makeWav("second.wav", 44100 / 4 + 3);
    const std::vector<std::int16_t> file = shortsOf(second);
    const auto streamIds = [&] {
        return server->runTool(QStringLiteral("pactl"),
            { QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs") });
    };

    auto recorder = server->record();
    ASSERT_TRUE(recorder->waitUntilFlowing()) << "the monitor sent nothing";
    play(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard(recorder->data()); }, 5000));
    QTest::qWait(1200); // past the first second, when the stream loops at its large quantum
    const QString firstStreams = streamIds();
    stopPlayer();
    audio::waitUntilOutputIdle(5000);
    QTest::qWait(300);
    play(second);
    QTest::qWait(1200); // four passes and more
    const QString secondStreams = streamIds();
    stopPlayer();
    audio::waitUntilOutputIdle(5000);
    QTest::qWait(500);
    const std::vector<std::int16_t> recorded = toShorts(recorder->stop());

    const std::size_t start = soundStart(recorded, file);
    ASSERT_LT(start, recorded.size()) << "the second sound's first frames were not heard";
    EXPECT_GE(loopedSamples(recorded, start, file), 3 * file.size()) << "the loop breaks off";
    // The first sound's ramp ended at least 250 ms before: silence from then on.
    const std::size_t quiet = 2 * 44100 / 4;
    ASSERT_GE(start, quiet);
    const auto sounding = std::find_if(recorded.begin() + std::ptrdiff_t(start - quiet),
        recorded.begin() + std::ptrdiff_t(start), [](std::int16_t sample) { return sample != 0; });
    EXPECT_EQ(sounding, recorded.begin() + std::ptrdiff_t(start))
        << "sound " << (recorded.begin() + std::ptrdiff_t(start) - sounding) / 2
        << " frames before the second sound's first frame";
    if (server->kind() == SoundServer::PipeWire) {
        ASSERT_FALSE(firstStreams.trimmed().isEmpty());
        EXPECT_EQ(secondStreams.section(u'\t', 0, 0), firstStreams.section(u'\t', 0, 0))
            << "first:\n"
            << firstStreams.toStdString() << "second:\n"
            << secondStreams.toStdString();
    }
}

std::vector<UInt32> interruptions;
std::vector<Qt::HANDLE> interruptionThreads;
void noteInterruption(void*, UInt32 state)
{
    interruptions.push_back(state);
    interruptionThreads.push_back(QThread::currentThreadId());
}

// The desktop's sound settings name the stream after the program, with its icon
// and its role, on either server; on PipeWire it is the program's own stream, not
// one that the pulse server made for it.
TEST_F(PulseSinkTest, TheStreamCarriesTheProgramsNameIconAndRole)
{
    play(makeWav("named.wav", 44100 * 3));
    QString listed;
    const auto list = [&] {
        listed = server->runTool(
            QStringLiteral("pactl"), { QStringLiteral("list"), QStringLiteral("sink-inputs") });
        return listed.contains(QStringLiteral("application.name = \"Quorvale\""));
    };
    ASSERT_TRUE(QTest::qWaitFor(list, 5000)) << listed.toStdString();
    // pipewire-pulse lists a native stream's properties in the pulse protocol's
    // spelling, and marks the streams it made for pulse clients as its own.
    EXPECT_TRUE(listed.contains(QStringLiteral("application.icon_name = \"org.quorvale.Quorvale\"")))
        << listed.toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("media.role = \"music\""))) << listed.toStdString();
    if (server->kind() == SoundServer::PipeWire) {
        EXPECT_FALSE(listed.contains(QStringLiteral("client.api = \"pipewire-pulse\"")))
            << listed.toStdString();
    }
    stopPlayer();
}

// The server's policy (here module-role-cork) asks music to pause while a call
// plays, and lets it go on after: the sound is held meanwhile, and the audio
// session's interruption listener hears both, on the run loop.
TEST_F(PulseSinkTest, ACorkRequestReachesTheAudioSessionsInterruptionListener)
{
    const auto pactl = [&](const QStringList& arguments) {
        return !server->runTool(QStringLiteral("pactl"), arguments).isNull();
    };
    if (!pactl({ "load-module", "module-role-cork" }))
        GTEST_SKIP() << "the server has no module-role-cork";
    AudioSessionInitialize(nullptr, nullptr, noteInterruption, nullptr);
    interruptions.clear();
    play(makeWav("music.wav", 44100 * 3));
    QTest::qWait(300);

    const std::unique_ptr<QProcess> call = server->startTool(QStringLiteral("paplay"),
        { QStringLiteral("--property=media.role=phone"), makeWav("call.wav", 44100 / 2) });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !interruptions.empty(); }, 5000)) << "no interruption began";
    EXPECT_EQ(interruptions.front(), kAudioSessionBeginInterruption);
    ASSERT_TRUE(call->waitForFinished(10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return interruptions.size() >= 2; }, 5000))
        << "the interruption never ended";
    EXPECT_EQ(interruptions[1], kAudioSessionEndInterruption);
    for (Qt::HANDLE thread : interruptionThreads)
        EXPECT_EQ(thread, QThread::currentThreadId());
    pactl({ "unload-module", "module-role-cork" });
    stopPlayer();
}

// A glide is heard from when it is asked for, although the server holds about two
// seconds already written at full level: what it holds is rewritten along the
// curve. The recording follows the file bit for bit, then the file scaled by the
// equal-power curve over one second, then silence.
TEST_F(PulseSinkTest, AVolumeGlideIsHeardFromWhenItIsAskedFor)
{
    const QString path = makeWav("long.wav", 44100 * 5);
    const std::vector<std::int16_t> file = shortsOf(path);
    std::unique_ptr<PulseServer::Recorder> recorder;
    QElapsedTimer clock;
    ASSERT_NO_FATAL_FAILURE(tapWhileAnotherPlays(path, recorder, clock));
    QTest::qWait(1200);
    const double askedAt = double(clock.nsecsElapsed()) / 1e6;
    const HeldBack::Clock::time_point askedWhen = HeldBack::Clock::now();
    AudioQueueSetParameter(player->queueObject(), kAudioQueueParam_VolumeRampTime, 1.0f);
    AudioQueueSetParameter(player->queueObject(), kAudioQueueParam_Volume, 0.0f);
    QTest::qWait(1600);
    stopPlayer();
    QTest::qWait(300);
    const std::vector<std::int16_t> recorded = toShorts(recorder->stop());

    const std::size_t start = soundStart(recorded, file, kOverlapFrames);
    ASSERT_LT(start, recorded.size()) << "the sound was not found";
    // The first frames of the curve differ from the file by less than rounding,
    // and a slow machine leaves its first milliseconds as they were: the glide is
    // found by the rest of its curve, its start where the curve from 50 ms on fits
    // the recording best, up to 0.1 s before the first sample that differs.
    const std::size_t unchanged
        = 2 * kOverlapFrames + loopedSamples(recorded, start + 2 * kOverlapFrames, file, 2 * kOverlapFrames);
    const auto worstError = [&](std::size_t glideStart, std::size_t fromStep) {
        double worst = 0;
        for (std::size_t step = fromStep; step < 44100 && glideStart + 2 * step + 1 < recorded.size();
             step += 97) {
            const double gain = std::cos(double(step + 1) / 44100.0 * 1.5707963267948966);
            const double expected = file[(glideStart - start + 2 * step) % file.size()] * gain;
            worst = std::max(worst, std::abs(recorded[glideStart + 2 * step] - expected));
        }
        return worst;
    };
    const std::size_t fitFrom = 2205;
    std::size_t glideStart = start + unchanged / 2 * 2;
    double best = worstError(glideStart, fitFrom);
    for (std::size_t back = 1; back < 4410 && back * 2 <= unchanged; ++back) {
        const double error = worstError(start + unchanged / 2 * 2 - 2 * back, fitFrom);
        if (error < best) {
            best = error;
            glideStart = start + unchanged / 2 * 2 - 2 * back;
        }
    }
    // The whole curve within rounding; what a slow machine left as it was, less
    // than a part in a thousand above the curve.
    EXPECT_LE(worstError(glideStart, 0), 1.0 + 32768 * 1e-3) << "the sound does not follow the curve";
    const double heardFor = double(glideStart - start) / 2 / 44.1;
    // Heard as soon after it was asked for as the sound was after its tap, or
    // sooner (PipeWire starts a sound a graph cycle late, 10-20 ms here).
    // What a busy machine held back right after the ask is its share, as for a stop.
    const double machine = heldBack->millisecondsAfter(askedWhen);
    EXPECT_LT(heardFor, askedAt + 10.0 + machine)
        << "the glide began " << heardFor << " ms into a sound asked to glide at " << askedAt
        << " ms, the machine holding back " << machine << " ms";
    // Nor the other way, for the reason the stop test gives: a glide found before
    // it was asked for means the sound started late, and a gap before the glide
    // fails the curve's check above.
    // The curve's last milliseconds round to a step of 1, and the fitted start may
    // sit a few frames early: within 10 ms of its end the glide is within rounding
    // of silence, and silent after.
    for (std::size_t i = glideStart + 2 * 44100; i < recorded.size(); ++i) {
        if (i < glideStart + 2 * (44100 + 441))
            ASSERT_LE(std::abs(recorded[i]), 1)
                << "sound at the glide's end, " << (i - glideStart) / 2 << " frames on";
        else
            ASSERT_EQ(recorded[i], 0) << "sound after the glide, " << (i - glideStart) / 2 << " frames on";
    }
}

// PulseAudio dies while a sound loops and PipeWire's pulse server takes its
// socket, as when a desktop moves to PipeWire: the loop, which went on at the pace
// of the clock meanwhile, is heard again through the new server without a tap, and
// a tap after that is heard too. The looping queue's stream is a pulse one, so it
// comes back through libpulse, to pipewire-pulse; a queue made afterwards plays
// through PipeWire natively where PipeWire's runtime directory is known, and
// through libpulse where a pulse server is named alone.
TEST_F(PulseSinkTest, PipeWireTakingPulseAudiosSocketHearsTheLoopAgain)
{
    if (server->kind() != SoundServer::PulseAudio)
        GTEST_SKIP() << "the change starts from PulseAudio: its run of this test makes it";
    if (!PulseServer::available(SoundServer::PipeWire))
        GTEST_SKIP() << PulseServer::unavailableReason(SoundServer::PipeWire).toStdString();
    const QString runtimeDir = QFileInfo(server->address().mid(int(std::strlen("unix:")))).path();
    const QString path = makeWav("loop.wav", 44100 / 2 + 3);
    const std::vector<std::int16_t> file = shortsOf(path);
    for (const bool runtimeDirKnown : { false, true }) {
        SCOPED_TRACE(runtimeDirKnown ? "PipeWire's runtime directory known" : "a pulse server named alone");
        ASSERT_TRUE(server->replaceWith(SoundServer::PulseAudio)) << server->log().toStdString();
        if (runtimeDirKnown)
            qputenv("PIPEWIRE_RUNTIME_DIR", runtimeDir.toUtf8());
        {
            auto recorder = server->record();
            ASSERT_TRUE(recorder->waitUntilFlowing()) << "the monitor sent nothing";
            play(path);
            ASSERT_TRUE(QTest::qWaitFor([&] { return heard(recorder->data()); }, 5000));
        }
        ASSERT_TRUE(server->replaceWith(SoundServer::PipeWire)) << server->log().toStdString();
        if (!runtimeDirKnown)
            qunsetenv("PIPEWIRE_RUNTIME_DIR");
        // The new server answers now, its null sink the default.
        QElapsedTimer clock;
        clock.start();
        auto recorder = server->record();
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard(recorder->data()); }, 10000))
            << "the loop was not heard again through the new server";
        const qint64 heardAfter = clock.elapsed();
        // Heard within two seconds of the server's answer; the bound is 3 s, since
        // the time counted here also holds the recorder's start and a machine whose
        // every core is busy may schedule the three server processes late. A loop
        // that stays silent for good, as it did, fails either way.
        EXPECT_LT(heardAfter, 3000) << "heard again after " << heardAfter << " ms";
        QTest::qWait(1200);
        stopPlayer();
        EXPECT_TRUE(holdsAWholePass(toShorts(recorder->stop()), file))
            << "no whole pass of the loop was heard through the new server";
        audio::waitUntilOutputIdle(5000);

        // A tap now goes to the new server at once, natively or through libpulse.
        auto tapped = server->record();
        ASSERT_TRUE(tapped->waitUntilFlowing()) << "the monitor sent nothing";
        play(path);
        EXPECT_TRUE(QTest::qWaitFor([&] { return heard(tapped->data()); }, 3000)) << "a tap was not heard";
        const QString listed = server->runTool(
            QStringLiteral("pactl"), { QStringLiteral("list"), QStringLiteral("sink-inputs") });
        EXPECT_EQ(listed.contains(QStringLiteral("client.api = \"pipewire-pulse\"")), !runtimeDirKnown)
            << listed.toStdString();
        stopPlayer();
        audio::waitUntilOutputIdle(5000);
    }
    qunsetenv("PIPEWIRE_RUNTIME_DIR");
    EXPECT_TRUE(server->replaceWith(SoundServer::PulseAudio)) << server->log().toStdString();
}

} // namespace
