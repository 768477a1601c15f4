/*
 * Exercises AudioQueueObject against queues made through the AudioQueue API itself. Each test
 * creates its own queue, hands it over with setQueueObject and disposes of it afterwards, so the
 * object is only a holder that asks the queue for its state. The audio format is set before level
 * metering is enabled, as the level records are counted per channel.
 */
#include "support/AudioCapture.h"
#include "system/player/AudioQueueObject.h"

#include <QTest>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Output callback that refills nothing; no test here allocates a buffer, so playback runs without
// data.
void ignore(void*, AudioQueueRef, AudioQueueBufferRef)
{
}

TEST(AudioQueueObject, StartsWithEveryFieldZero)
{
    AudioQueueObject object;
    EXPECT_EQ(object.queueObject(), nullptr);
    EXPECT_EQ(object.audioFileID(), nullptr);
    EXPECT_EQ(object.audioFileURL(), nullptr);
    const AudioStreamBasicDescription zero {};
    const AudioStreamBasicDescription format = object.audioFormat();
    // The struct is one Float64 and eight UInt32, 40 bytes without padding, so comparing bytes
    // compares just the fields.
    EXPECT_EQ(std::memcmp(&format, &zero, sizeof zero), 0);
    EXPECT_EQ(object.audioLevels(), nullptr);
    EXPECT_EQ(object.startingPacketNumber(), 0);
    EXPECT_EQ(object.notificationDelegate(), nullptr);
}

TEST(AudioQueueObject, IncrementIsA64BitAdditionOfAnUnsignedCount)
{
    struct Case {
        SInt64 from;
        UInt32 count;
        SInt64 to;
    };
    const Case cases[] = {
        { 0, 16384, 16384 },
        { 0xFFFFFFFFLL, 1, 0x100000000LL }, // the carry reaches the high word
        { 0, 0xFFFFFFFFu, 0xFFFFFFFFLL }, // never taken as negative
        { 0x100000000LL, 0xFFFFFFFFu, 0x1FFFFFFFFLL },
    };
    for (const Case& c : cases) {
        AudioQueueObject object;
        object.setStartingPacketNumber(c.from);
        object.incrementStartingPacketNumberBy(c.count);
        EXPECT_EQ(object.startingPacketNumber(), c.to) << c.from << " + " << c.count;
    }
}

TEST(AudioQueueObject, IsRunningAsksTheQueue)
{
    testaudio::CaptureSession capture;
    AudioQueueObject object;
    EXPECT_FALSE(object.isRunning()); // no queue: the query fails
    const AudioStreamBasicDescription format = testaudio::pcm16(44100, 2);
    AudioQueueRef queue = nullptr;
    ASSERT_EQ(AudioQueueNewOutput(
                  &format, ignore, nullptr, CFRunLoopGetCurrent(), kCFRunLoopCommonModes, 0, &queue),
        noErr);
    object.setQueueObject(queue);
    EXPECT_FALSE(object.isRunning());
    AudioQueueStart(queue, nullptr);
    EXPECT_TRUE(object.isRunning());
    AudioQueueStop(queue, true);
    // The stop may be reported late even when immediate, so the state is polled for up to two
    // seconds while events are processed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !object.isRunning(); }, 2000));
    AudioQueueDispose(queue, true);
    // The object still holds the old reference here, as nothing told it of the disposal.
    EXPECT_FALSE(object.isRunning()); // disposed: the query fails again
}

TEST(AudioQueueObject, LevelMeteringMakesOneZeroedRecordPerChannel)
{
    testaudio::CaptureSession capture;
    for (const UInt32 channels : { 1u, 2u }) {
        AudioQueueObject object;
        object.setAudioFormat(testaudio::pcm16(44100, int(channels)));
        const AudioStreamBasicDescription format = object.audioFormat();
        AudioQueueRef queue = nullptr;
        // With no run loop given, the queue would call back on a thread of its own.
        ASSERT_EQ(AudioQueueNewOutput(&format, ignore, nullptr, nullptr, nullptr, 0, &queue), noErr);
        object.setQueueObject(queue);
        object.enableLevelMetering();
        ASSERT_NE(object.audioLevels(), nullptr);
        for (UInt32 c = 0; c < channels; ++c) {
            EXPECT_EQ(object.audioLevels()[c].mAveragePower, 0.0f);
            EXPECT_EQ(object.audioLevels()[c].mPeakPower, 0.0f);
        }
        UInt32 on = 0;
        UInt32 size = sizeof on;
        EXPECT_EQ(AudioQueueGetProperty(queue, kAudioQueueProperty_EnableLevelMetering, &on, &size), noErr);
        EXPECT_EQ(on, 1u);
        // Starting from -1 shows that the zeros below were written by the call and not left over.
        Float32 average = -1;
        Float32 peak = -1;
        object.getAudioLevels_peakLevels(&average, &peak);
        EXPECT_EQ(average, 0.0f);
        EXPECT_EQ(peak, 0.0f);
        AudioQueueDispose(queue, true);
    }
}

} // namespace
