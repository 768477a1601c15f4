#pragma once

#include "platform/audio/AudioFile.h"
#include "platform/audio/AudioQueue.h"
#include "platform/audio/AudioTypes.h"
#include "platform/foundation/NSObject.h"

#include <memory>

using BOOL = bool;

// The base of the queue file player: what a client of one output queue fed from one
// audio file holds, and the few operations on that alone. It plays nothing itself.
class AudioQueueObject {
public:
    AudioQueueObject() = default;
    virtual ~AudioQueueObject();
    AudioQueueObject(const AudioQueueObject&) = delete;
    AudioQueueObject& operator=(const AudioQueueObject&) = delete;

    AudioQueueRef queueObject() const { return m_queueObject; }
    void setQueueObject(AudioQueueRef queue) { m_queueObject = queue; }
    AudioFileID audioFileID() const { return m_audioFileID; }
    void setAudioFileID(AudioFileID file) { m_audioFileID = file; }
    CFURLRef audioFileURL() const { return m_audioFileURL; }
    void setAudioFileURL(CFURLRef url) { m_audioFileURL = url; }
    AudioStreamBasicDescription audioFormat() const { return m_audioFormat; }
    void setAudioFormat(const AudioStreamBasicDescription& format) { m_audioFormat = format; }
    AudioQueueLevelMeterState* audioLevels() const { return m_audioLevels; }
    void setAudioLevels(AudioQueueLevelMeterState* levels) { m_audioLevels = levels; }
    SInt64 startingPacketNumber() const { return m_startingPacketNumber; }
    void setStartingPacketNumber(SInt64 packet) { m_startingPacketNumber = packet; }
    NSObject* notificationDelegate() const { return m_notificationDelegate; }
    void setNotificationDelegate(NSObject* delegate) { m_notificationDelegate = delegate; }

    void incrementStartingPacketNumberBy(UInt32 count);
    BOOL isRunning() const;
    void enableLevelMetering();
    void getAudioLevels_peakLevels(Float32* averageLevels, Float32* peakLevels);

protected:
    AudioQueueRef m_queueObject = nullptr;
    AudioFileID m_audioFileID = nullptr;
    CFURLRef m_audioFileURL = nullptr; // not owned
    AudioStreamBasicDescription m_audioFormat {};
    AudioQueueLevelMeterState* m_audioLevels = nullptr;
    SInt64 m_startingPacketNumber = 0;
    NSObject* m_notificationDelegate = nullptr; // not owned

private:
    // The array enableLevelMetering made; a later call replaces (and frees) it.
    std::unique_ptr<AudioQueueLevelMeterState[]> m_levelStorage;
};
