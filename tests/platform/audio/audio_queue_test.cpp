#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioQueue.h"
#include "platform/audio/impl/OutputQueue.h"
#include "support/AudioCapture.h"
#include "support/FakeSink.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

using namespace testaudio;

namespace {

struct Recorder {
    std::vector<AudioQueueBufferRef> buffers;
    std::vector<Qt::HANDLE> threads;
    int listenerCalls = 0;
};

void record(void* userData, AudioQueueRef, AudioQueueBufferRef buffer)
{
    auto* recorder = static_cast<Recorder*>(userData);
    recorder->buffers.push_back(buffer);
    recorder->threads.push_back(QThread::currentThreadId());
}

void countListener(void* userData, AudioQueueRef, AudioQueuePropertyID)
{
    ++static_cast<Recorder*>(userData)->listenerCalls;
}

UInt32 isRunning(AudioQueueRef queue)
{
    UInt32 running = 99;
    UInt32 size = sizeof running;
    EXPECT_EQ(AudioQueueGetProperty(queue, kAudioQueueProperty_IsRunning, &running, &size), noErr);
    return running;
}

// A queue of 16-bit stereo with `count` buffers of `frames` frames each, holding a
// constant value per buffer (1000, 2000, ...), enqueued in order.
struct Fixture {
    Recorder recorder;
    AudioQueueRef queue = nullptr;
    std::vector<AudioQueueBufferRef> buffers;

    // Playing into the sinks that `sinks` makes, or else as the program chose.
    Fixture(int count, UInt32 frames, const FakeSinks* sinks = nullptr)
    {
        const AudioStreamBasicDescription format = pcm16(44100, 2);
        if (sinks)
            EXPECT_EQ(audio::newOutputQueue(
                          &format, record, &recorder, CFRunLoopGetCurrent(), sinks->factory(), &queue),
                noErr);
        else
            EXPECT_EQ(AudioQueueNewOutput(&format, record, &recorder, CFRunLoopGetCurrent(),
                          kCFRunLoopCommonModes, 0, &queue),
                noErr);
        for (int i = 0; i < count; ++i) {
            AudioQueueBufferRef buffer = nullptr;
            EXPECT_EQ(AudioQueueAllocateBuffer(queue, frames * 4, &buffer), noErr);
            auto* samples = static_cast<std::int16_t*>(buffer->mAudioData);
            for (UInt32 s = 0; s < frames * 2; ++s)
                samples[s] = std::int16_t(1000 * (i + 1));
            buffer->mAudioDataByteSize = frames * 4;
            buffers.push_back(buffer);
        }
    }
    ~Fixture()
    {
        if (queue)
            AudioQueueDispose(queue, true);
    }
    void enqueueAll()
    {
        for (AudioQueueBufferRef buffer : buffers)
            EXPECT_EQ(AudioQueueEnqueueBuffer(queue, buffer, 0, nullptr), noErr);
    }
};

class AudioQueueTest : public ::testing::Test {
protected:
    CaptureSession capture;
};

TEST_F(AudioQueueTest, BuffersComeBackOnTheRunLoopInOrder)
{
    Fixture f(3, 1000);
    f.enqueueAll();
    EXPECT_TRUE(f.recorder.buffers.empty()); // never inside the call
    EXPECT_EQ(AudioQueueStart(f.queue, nullptr), noErr);
    EXPECT_TRUE(f.recorder.buffers.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.recorder.buffers.size() == 3; }, 5000));
    EXPECT_EQ(f.recorder.buffers, f.buffers);
    for (Qt::HANDLE thread : f.recorder.threads)
        EXPECT_EQ(thread, QThread::currentThreadId());
    // A buffer already in the queue cannot go in twice; handed back, it can.
    EXPECT_EQ(AudioQueueEnqueueBuffer(f.queue, f.buffers[0], 0, nullptr), noErr);
    EXPECT_EQ(AudioQueueEnqueueBuffer(f.queue, f.buffers[0], 0, nullptr), kAudioQueueErr_BufferInQueue);
}

// While the stream holds less than a quarter of a second (11,025 frames), a buffer
// goes back as soon as its samples are in it, before the sink takes any; longer
// buffers come back once the sink has taken them, or once what is left of the
// stream is less than an eighth of a second (5,512 frames).
TEST_F(AudioQueueTest, BuffersComeBackAtOnceWhileTheStreamHoldsLittleOtherwiseOncePlayed)
{
    FakeSinks sinks;
    Fixture small(3, 1000, &sinks);
    small.enqueueAll();
    AudioQueueStart(small.queue, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return small.recorder.buffers.size() == 3; }, 2000));
    EXPECT_EQ(small.recorder.buffers, small.buffers);
    FakeSink& smallSink = sinks.last();
    EXPECT_EQ(smallSink.framesHeard(), 0u);
    // What they held plays all the same, in order.
    ASSERT_EQ(smallSink.pullAll(), 3000u);
    const std::vector<std::int16_t> heard = smallSink.shorts();
    EXPECT_EQ(heard[0], 1000);
    EXPECT_EQ(heard[2 * 1000], 2000);
    EXPECT_EQ(heard[2 * 2999], 3000);

    Fixture large(3, 12000, &sinks); // 36,000 frames
    large.enqueueAll();
    AudioQueueStart(large.queue, nullptr);
    FakeSink& largeSink = sinks.last();
    QTest::qWait(50);
    EXPECT_TRUE(large.recorder.buffers.empty());
    ASSERT_EQ(largeSink.pull(12000), 12000u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !large.recorder.buffers.empty(); }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(large.recorder.buffers, std::vector<AudioQueueBufferRef> { large.buffers[0] });
    // The second one played, 11,000 frames left: the third waits still.
    ASSERT_EQ(largeSink.pull(13000), 13000u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return large.recorder.buffers.size() == 2; }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(large.recorder.buffers.size(), 2u);
    // 5,500 left: it goes back, partly played.
    ASSERT_EQ(largeSink.pull(5500), 5500u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return large.recorder.buffers.size() == 3; }, 2000));
    EXPECT_EQ(large.recorder.buffers, large.buffers);
    EXPECT_EQ(largeSink.pullAll(), 5500u);
}

TEST_F(AudioQueueTest, NoCallbackAfterDisposeEvenOneAlreadyPosted)
{
    FakeSinks sinks;
    Fixture f(40, 256, &sinks);
    f.enqueueAll();
    AudioQueueStart(f.queue, nullptr);
    // The sink takes everything now; its notices wait in the event queue, which
    // this thread does not turn.
    ASSERT_EQ(sinks.last().pullAll(), 40u * 256u);
    const std::size_t before = f.recorder.buffers.size();
    EXPECT_LT(before, 40u);
    EXPECT_EQ(AudioQueueDispose(f.queue, true), noErr);
    const AudioQueueRef gone = f.queue;
    f.queue = nullptr;
    QTest::qWait(100);
    EXPECT_EQ(f.recorder.buffers.size(), before);
    EXPECT_EQ(AudioQueueStart(gone, nullptr), kAudioQueueErr_InvalidQueue);
    EXPECT_EQ(AudioQueueDispose(gone, true), kAudioQueueErr_InvalidQueue);
}

// A stop that is not immediate plays everything out, fading over the last five
// milliseconds instead of stopping on a loud sample.
TEST_F(AudioQueueTest, StopPlaysOutAndRampsDown)
{
    FakeSinks sinks;
    Fixture f(2, 2000, &sinks);
    AudioQueueAddPropertyListener(f.queue, kAudioQueueProperty_IsRunning, countListener, &f.recorder);
    f.enqueueAll();
    AudioQueueStart(f.queue, nullptr);
    EXPECT_EQ(isRunning(f.queue), 1u);
    AudioQueueStop(f.queue, false);
    EXPECT_EQ(AudioQueueEnqueueBuffer(f.queue, f.buffers[0], 0, nullptr), kAudioQueueErr_BufferInQueue);
    EXPECT_EQ(sinks.last().pullAll(), 4000u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return isRunning(f.queue) == 0; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.recorder.listenerCalls == 2; }, 2000));

    const std::vector<std::int16_t> heard = sinks.last().shorts();
    ASSERT_EQ(heard.size(), 2 * 4000u);
    EXPECT_EQ(heard[0], 1000);
    EXPECT_EQ(heard[2 * 3000], 2000);
    const std::size_t ramp = 4000 - 221; // 5 ms at 44.1 kHz
    EXPECT_EQ(heard[2 * (ramp - 1)], 2000);
    for (std::size_t i = ramp; i < 4000; ++i)
        EXPECT_LE(heard[2 * i], heard[2 * (i - 1)]);
    EXPECT_EQ(heard.back(), 0);
}

TEST_F(AudioQueueTest, ImmediateStopRampsOutAtOnceAndHandsEveryBufferBack)
{
    audio::useCaptureSink(capture.path(), audio::Pacing::RealTime);
    Fixture f(3, 20000); // 1.4 seconds
    f.enqueueAll();
    AudioQueueStart(f.queue, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return audio::capturedFrames() > 0; }, 2000));
    AudioQueueStop(f.queue, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.recorder.buffers.size() == 3; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return isRunning(f.queue) == 0; }, 2000));
    AudioQueueDispose(f.queue, true);
    f.queue = nullptr;

    const Sound sound = capture.finish();
    EXPECT_LT(sound.frames(), 40000u);
    ASSERT_GT(sound.frames(), 221u);
    EXPECT_EQ(sound.samples[0], 1000 / 32768.0f);
    EXPECT_EQ(sound.samples.back(), 0.0f);
    const std::size_t end = sound.frames();
    for (std::size_t i = end - 220; i < end; ++i)
        EXPECT_LE(sound.samples[2 * i], sound.samples[2 * (i - 1)]);
}

// A sink that has taken every frame there was (here an unpaced one; for a real one,
// a player that fell behind) leaves a stop nothing to fade or play out: the last
// frame heard fades out instead of the wave breaking off at full level, whether
// the stop is immediate or not.
TEST_F(AudioQueueTest, AStopAfterTheSinkTookEverythingStillRampsOut)
{
    FakeSinks sinks;
    for (const bool immediate : { true, false }) {
        SCOPED_TRACE(immediate);
        Fixture f(1, 1000, &sinks);
        f.enqueueAll();
        AudioQueueStart(f.queue, nullptr);
        FakeSink& sink = sinks.last();
        ASSERT_EQ(sink.pullAll(), 1000u);
        QTest::qWait(10);
        ASSERT_EQ(isRunning(f.queue), 1u); // starved, not stopped
        AudioQueueStop(f.queue, immediate);
        EXPECT_EQ(sink.pullAll(), 221u);
        ASSERT_TRUE(QTest::qWaitFor([&] { return isRunning(f.queue) == 0; }, 5000));

        // The buffer at its level, then 5 ms (221 frames) fading to silence.
        const std::vector<std::int16_t> heard = sink.shorts();
        ASSERT_EQ(heard.size(), 2 * (1000u + 221u));
        EXPECT_EQ(heard[2 * 999], 1000);
        EXPECT_LT(heard[2 * 1000], 1000);
        for (std::size_t i = 1000; i < 1221; ++i) {
            EXPECT_LE(heard[2 * i], heard[2 * (i - 1)]) << i;
            EXPECT_EQ(heard[2 * i], heard[2 * i + 1]) << i;
        }
        EXPECT_EQ(heard[2 * 1220], 0);
    }
    // A wave already at rest has nothing to fade: the stop is over at once.
    Fixture silent(1, 1000, &sinks);
    std::memset(silent.buffers[0]->mAudioData, 0, 4000);
    silent.enqueueAll();
    AudioQueueStart(silent.queue, nullptr);
    ASSERT_EQ(sinks.last().pullAll(), 1000u);
    AudioQueueStop(silent.queue, true);
    EXPECT_EQ(sinks.last().pullAll(), 0u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return isRunning(silent.queue) == 0; }, 5000));
}

// However a stop meets what is left, the sound comes to rest over one fade of 5 ms
// (221 frames) that starts at full level and never rises again: a stop that plays
// out and finds less than a fade left fades over it and the last frame held; an
// immediate stop or a dispose after a play-out stop whose fade has begun (a player
// let go at once after its stop) lets that fade go on to its end rather than
// starting another one from full level.
TEST_F(AudioQueueTest, EveryStopFadesOnceFromFullLevelToSilence)
{
    enum class Then { Nothing, StopAtOnce, Dispose };
    struct Case {
        const char* name;
        std::size_t beforeStop; // frames the sink took before the stop
        std::size_t afterStop; // before what comes then
        Then then;
    };
    const Case cases[] = {
        { "play-out stop with less than a fade left", 1900, 0, Then::Nothing },
        { "play-out stop, then an immediate one within its fade", 1000, 900, Then::StopAtOnce },
        { "play-out stop, then a dispose within its fade", 1000, 900, Then::Dispose },
        { "play-out stop, then a dispose before its fade", 1000, 500, Then::Dispose },
    };
    FakeSinks sinks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(1, 2000, &sinks);
        f.enqueueAll();
        AudioQueueStart(f.queue, nullptr);
        FakeSink& sink = sinks.last();
        ASSERT_EQ(sink.pull(c.beforeStop), c.beforeStop);
        AudioQueueStop(f.queue, false);
        ASSERT_EQ(sink.pull(c.afterStop), c.afterStop);
        if (c.then == Then::StopAtOnce)
            AudioQueueStop(f.queue, true);
        if (c.then == Then::Dispose) {
            AudioQueueDispose(f.queue, true);
            f.queue = nullptr;
        }
        sink.pullAll();

        const std::vector<std::int16_t> heard = sink.shorts();
        std::size_t fade = 0;
        while (2 * fade < heard.size() && heard[2 * fade] == 1000)
            ++fade;
        ASSERT_GE(fade, c.beforeStop);
        EXPECT_EQ(heard.size() / 2 - fade, 221u) << "the fade starts at frame " << fade;
        // A step of the fade at this level is 1000 / 221: 4.5, rounded either way.
        for (std::size_t i = fade; 2 * i < heard.size(); ++i) {
            EXPECT_LE(heard[2 * i], heard[2 * (i - 1)]) << "rises at frame " << i;
            EXPECT_LE(heard[2 * (i - 1)] - heard[2 * i], 6) << "falls by a step at frame " << i;
        }
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back(), 0);
    }
}

// A removed listener hears nothing more; another one, with other user data, does.
TEST_F(AudioQueueTest, ARemovedListenerIsNotCalled)
{
    FakeSinks sinks;
    Fixture f(1, 1000, &sinks);
    Recorder other;
    AudioQueueAddPropertyListener(f.queue, kAudioQueueProperty_IsRunning, countListener, &f.recorder);
    AudioQueueAddPropertyListener(f.queue, kAudioQueueProperty_IsRunning, countListener, &other);
    EXPECT_EQ(
        AudioQueueRemovePropertyListener(f.queue, kAudioQueueProperty_IsRunning, countListener, &f.recorder),
        noErr);
    EXPECT_EQ(
        AudioQueueRemovePropertyListener(f.queue, kAudioQueueProperty_MagicCookie, countListener, &other),
        kAudioQueueErr_InvalidProperty);
    f.enqueueAll();
    AudioQueueStart(f.queue, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.listenerCalls == 1; }, 2000));
    QTest::qWait(20);
    EXPECT_EQ(f.recorder.listenerCalls, 0);
}

TEST_F(AudioQueueTest, VolumeScalesWhatIsHeard)
{
    Fixture f(1, 1000);
    EXPECT_EQ(AudioQueueSetParameter(f.queue, kAudioQueueParam_Volume, 0.5f), noErr);
    AudioQueueParameterValue volume = 0;
    EXPECT_EQ(AudioQueueGetParameter(f.queue, kAudioQueueParam_Volume, &volume), noErr);
    EXPECT_EQ(volume, 0.5f);
    f.enqueueAll();
    AudioQueueStart(f.queue, nullptr);
    // The buffer comes back once the stream holds its samples, maybe before the
    // sink took them: what was heard is counted.
    ASSERT_TRUE(CaptureSession::waitForFrames(1000, 2000));
    AudioQueueDispose(f.queue, true);
    f.queue = nullptr;
    const Sound sound = capture.finish();
    ASSERT_GE(sound.frames(), 1000u);
    EXPECT_EQ(sound.samples[0], 500 / 32768.0f);
    EXPECT_EQ(sound.samples[1999], 500 / 32768.0f);
}

// With a ramp time set, a new volume is reached along an equal-power curve over
// that long, from the next frame heard; without one it applies at once.
TEST_F(AudioQueueTest, AVolumeWithARampTimeGlidesThereOnAnEqualPowerCurve)
{
    FakeSinks sinks;
    Fixture f(1, 8820, &sinks); // 0.2 s at 1000
    AudioQueueParameterValue rampTime = -1;
    EXPECT_EQ(AudioQueueGetParameter(f.queue, kAudioQueueParam_VolumeRampTime, &rampTime), noErr);
    EXPECT_EQ(rampTime, 0.0f);
    EXPECT_EQ(AudioQueueSetParameter(f.queue, kAudioQueueParam_VolumeRampTime, -1.0f),
        kAudioQueueErr_InvalidParameter);
    f.enqueueAll();
    AudioQueueStart(f.queue, nullptr);
    FakeSink& sink = sinks.last();
    ASSERT_EQ(sink.pull(1000), 1000u);
    EXPECT_EQ(AudioQueueSetParameter(f.queue, kAudioQueueParam_VolumeRampTime, 0.1f), noErr);
    EXPECT_EQ(AudioQueueSetParameter(f.queue, kAudioQueueParam_Volume, 0.0f), noErr);
    sink.pullAll();
    const std::vector<std::int16_t> heard = sink.shorts();
    ASSERT_EQ(heard.size(), 2 * 8820u);
    EXPECT_EQ(heard[2 * 999], 1000);
    for (const std::size_t step : { 0u, 1000u, 2205u, 3307u, 4408u }) {
        const double expected = 1000 * std::cos(double(step + 1) / 4410.0 * 1.5707963267948966);
        EXPECT_NEAR(heard[2 * (1000 + step)], expected, 1.0) << step;
        EXPECT_EQ(heard[2 * (1000 + step)], heard[2 * (1000 + step) + 1]);
    }
    for (std::size_t i = 1000 + 4410; i < 8820; ++i)
        ASSERT_EQ(heard[2 * i], 0) << i;
}

TEST_F(AudioQueueTest, LevelsNeedMeteringAndMeasureEachChannel)
{
    Fixture f(1, 4000);
    auto* samples = static_cast<std::int16_t*>(f.buffers[0]->mAudioData);
    for (int i = 0; i < 4000; ++i) {
        samples[2 * i] = i % 2 ? 16384 : -16384; // half scale
        samples[2 * i + 1] = 0;
    }
    AudioQueueLevelMeterState levels[2] {};
    UInt32 size = sizeof levels;
    EXPECT_NE(AudioQueueGetProperty(f.queue, kAudioQueueProperty_CurrentLevelMeter, levels, &size), noErr);
    const UInt32 on = 1;
    EXPECT_EQ(AudioQueueSetProperty(f.queue, kAudioQueueProperty_EnableLevelMetering, &on, sizeof on), noErr);
    f.enqueueAll();
    AudioQueueStart(f.queue, nullptr);
    ASSERT_TRUE(CaptureSession::waitForFrames(4000, 2000));
    size = sizeof levels;
    ASSERT_EQ(AudioQueueGetProperty(f.queue, kAudioQueueProperty_CurrentLevelMeter, levels, &size), noErr);
    EXPECT_EQ(size, 16u);
    EXPECT_FLOAT_EQ(levels[0].mAveragePower, 0.5f);
    EXPECT_FLOAT_EQ(levels[0].mPeakPower, 0.5f);
    EXPECT_EQ(levels[1].mPeakPower, 0.0f);
}

TEST_F(AudioQueueTest, RefusesWhatItCannotPlay)
{
    Recorder recorder;
    AudioQueueRef queue = reinterpret_cast<AudioQueueRef>(1);
    AudioStreamBasicDescription noChannels = pcm16(44100, 0);
    AudioStreamBasicDescription twelveBits = pcm16(44100, 2);
    twelveBits.mBitsPerChannel = 12;
    AudioStreamBasicDescription otherCodec = pcm16(44100, 2);
    otherCodec.mFormatID = fourCharCode("aac ");
    const AudioStreamBasicDescription zero {};
    for (const auto& format : { noChannels, twelveBits, otherCodec, zero }) {
        EXPECT_EQ(AudioQueueNewOutput(&format, record, &recorder, nullptr, nullptr, 0, &queue),
            kAudioFormatUnsupportedDataFormatError);
        EXPECT_EQ(queue, nullptr);
    }
    // What a queue that was never made is asked gets an answer, not a crash.
    UInt32 value = 0;
    UInt32 size = sizeof value;
    EXPECT_EQ(AudioQueueGetProperty(nullptr, kAudioQueueProperty_IsRunning, &value, &size),
        kAudioQueueErr_InvalidQueue);
    AudioQueueBufferRef buffer = reinterpret_cast<AudioQueueBufferRef>(8);
    EXPECT_EQ(AudioQueueAllocateBuffer(nullptr, 100, &buffer), kAudioQueueErr_InvalidQueue);
    EXPECT_EQ(buffer, nullptr);
}

// Paced by the clock, a paused queue takes nothing until it resumes.
TEST(AudioQueuePacing, PauseHoldsTheClockSinkUntilResumed)
{
    QTemporaryDir dir;
    audio::useCaptureSink(dir.filePath(QStringLiteral("paced.wav")), audio::Pacing::RealTime);
    Fixture f(2, 44100); // two seconds
    f.enqueueAll();
    AudioQueueStart(f.queue, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return audio::capturedFrames() > 0; }, 2000));
    AudioQueuePause(f.queue);
    QTest::qWait(30);
    const std::int64_t paused = audio::capturedFrames();
    QTest::qWait(600);
    EXPECT_EQ(audio::capturedFrames(), paused);
    EXPECT_LT(paused, 88200); // not taken all at once
    AudioQueueStart(f.queue, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return audio::capturedFrames() > paused; }, 2000));
    AudioQueueDispose(f.queue, true);
    f.queue = nullptr;
    EXPECT_TRUE(audio::waitUntilOutputIdle(5000));
    audio::useNullSink(audio::Pacing::Unpaced);
}

} // namespace
