/*
 * Queries one output queue and tracks a packet position. Level metering needs an order of calls:
 * the format comes first, because its channel count sizes the array that enableLevelMetering makes
 * and getAudioLevels_peakLevels later fills.
 */
#include "system/player/AudioQueueObject.h"

AudioQueueObject::~AudioQueueObject() = default;

void AudioQueueObject::incrementStartingPacketNumberBy(UInt32 count)
{
    // Zero-extended and added in 64 bits, the carry going into the high word.
    m_startingPacketNumber = SInt64(UInt64(m_startingPacketNumber) + UInt64(count));
}

BOOL AudioQueueObject::isRunning() const
{
    UInt32 running = 0;
    UInt32 size = sizeof running;
    if (AudioQueueGetProperty(m_queueObject, kAudioQueueProperty_IsRunning, &running, &size) != noErr)
        return false;
    // Only the low byte decides: a value of 0x100 would count as not running.
    return (running & 0xFF) != 0;
}

void AudioQueueObject::enableLevelMetering()
{
    m_levelStorage = std::make_unique<AudioQueueLevelMeterState[]>(m_audioFormat.mChannelsPerFrame);
    setAudioLevels(m_levelStorage.get());
    const UInt32 on = 1;
    AudioQueueSetProperty(m_queueObject, kAudioQueueProperty_EnableLevelMetering, &on, sizeof on);
}

void AudioQueueObject::getAudioLevels_peakLevels(Float32* averageLevels, Float32* peakLevels)
{
    // Without a level array or a channel there is no first record to report.
    if (!m_audioLevels || m_audioFormat.mChannelsPerFrame == 0) {
        if (averageLevels)
            *averageLevels = 0;
        if (peakLevels)
            *peakLevels = 0;
        return;
    }
    // One record for each channel, so two channels ask for two records; the channel count must not
    // have grown since the array was made.
    UInt32 size = m_audioFormat.mChannelsPerFrame * UInt32(sizeof(AudioQueueLevelMeterState));
    AudioQueueGetProperty(m_queueObject, kAudioQueueProperty_CurrentLevelMeter, m_audioLevels, &size);
    // Only the first channel is reported; either pointer may be null.
    if (averageLevels)
        *averageLevels = m_audioLevels[0].mAveragePower;
    if (peakLevels)
        *peakLevels = m_audioLevels[0].mPeakPower;
}
