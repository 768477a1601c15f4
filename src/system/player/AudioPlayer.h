#pragma once

#include "system/player/AudioQueueObject.h"

// Plays one sound file through an output queue with three buffers and repeats it
// until stopped: when a read finds no packet left, reading starts again at the
// first packet, so the end of the sound runs straight into its beginning.
class AudioPlayer : public AudioQueueObject {
public:
    static constexpr int kNumberBuffers = 3;
    static constexpr Float64 kBufferSeconds = 0.5;
    static constexpr UInt32 kMaxBufferSize = 0x10000;
    static constexpr UInt32 kMinBufferSize = 0x4000;

    AudioPlayer() = default;
    ~AudioPlayer() override;

    // The player, also when the file could not be opened or the queue not made (it
    // then stays silent).
    AudioPlayer* initWithURL(CFURLRef url);
    void play();
    void stop();
    void pause();
    void resume();

    void openPlaybackFile(CFURLRef url);
    void setupPlaybackAudioQueueObject();
    void copyMagicCookieToQueue_fromFile(AudioQueueRef queue, AudioFileID file);
    void calculateSizesFor(Float64 seconds);
    void setupAudioQueueBuffers();

    UInt32 bufferByteSize() const { return m_bufferByteSize; }
    void setBufferByteSize(UInt32 size) { m_bufferByteSize = size; }
    UInt32 numPacketsToRead() const { return m_numPacketsToRead; }
    void setNumPacketsToRead(UInt32 count) { m_numPacketsToRead = count; }
    AudioStreamPacketDescription* packetDescriptions() const { return m_packetDescriptions; }
    void setPacketDescriptions(AudioStreamPacketDescription* descriptions)
    {
        m_packetDescriptions = descriptions;
    }
    Float32 gain() const { return m_gain; }
    void setGain(Float32 gain) { m_gain = gain; }
    BOOL donePlayingFile() const { return m_donePlayingFile; }
    void setDonePlayingFile(BOOL done) { m_donePlayingFile = done; }
    BOOL audioPlayerShouldStopImmediately() const { return m_audioPlayerShouldStopImmediately; }
    void setAudioPlayerShouldStopImmediately(BOOL immediately)
    {
        m_audioPlayerShouldStopImmediately = immediately;
    }

private:
    AudioQueueBufferRef m_buffers[kNumberBuffers] {};
    UInt32 m_bufferByteSize = 0;
    UInt32 m_numPacketsToRead = 0;
    AudioStreamPacketDescription* m_packetDescriptions = nullptr;
    Float32 m_gain = 0;
    BOOL m_donePlayingFile = false;
    BOOL m_audioPlayerShouldStopImmediately = false;
};

// The queue's output callback; priming also calls it directly. userData is the player.
void playbackCallback(void* userData, AudioQueueRef queue, AudioQueueBufferRef buffer);
// Listener for the queue's is-running property; it does nothing.
void propertyListenerCallback(void* userData, AudioQueueRef queue, AudioQueuePropertyID propertyID);
