#pragma once

#include "platform/audio/AudioQueue.h"
#include "platform/audio/impl/OutputStream.h"
#include "platform/audio/impl/PacketDecoder.h"
#include "platform/audio/impl/Sink.h"

#include <QByteArray>
#include <atomic>
#include <deque>
#include <memory>
#include <vector>

namespace audio {

// The queue behind an AudioQueueRef. Enqueued packets are decoded at once, on the
// caller's thread, into the queue's stream, from which its sink takes them when it
// is asked for sound; the stream tells when buffers are done and the queue passes
// that on through its run loop. Buffers done come back in turns of the run loop,
// many in one turn when each holds little (a loop of a frame a pass needs 44,100
// a second), and the sink is woken once a turn, when it waits for more.
class OutputQueue {
public:
    OutputQueue(AudioQueueRef handle, std::unique_ptr<PacketDecoder> decoder,
        AudioQueueOutputCallback callback, void* userData, CFRunLoopRef runLoop, const SinkFactory& sinks);
    ~OutputQueue();
    OutputQueue(const OutputQueue&) = delete;
    OutputQueue& operator=(const OutputQueue&) = delete;

    void dispose(bool immediate);

    OSStatus allocateBuffer(UInt32 bytes, AudioQueueBufferRef* outBuffer);
    OSStatus enqueue(AudioQueueBufferRef buffer, UInt32 descriptionCount,
        const AudioStreamPacketDescription* descriptions);
    OSStatus start();
    OSStatus pause();
    OSStatus stop(bool immediate);
    OSStatus setVolume(Float32 volume);
    Float32 volume() const { return m_volume; }
    OSStatus setVolumeRampTime(Float32 seconds);
    Float32 volumeRampTime() const { return m_volumeRampTime; }
    OSStatus setProperty(AudioQueuePropertyID id, const void* data, UInt32 size);
    OSStatus getProperty(AudioQueuePropertyID id, void* data, UInt32* ioSize) const;
    OSStatus addListener(AudioQueuePropertyID id, AudioQueuePropertyListenerProc proc, void* userData);
    OSStatus removeListener(AudioQueuePropertyID id, AudioQueuePropertyListenerProc proc, void* userData);
    Sink& sink() const { return *m_sink; }

private:
    struct Buffer {
        std::unique_ptr<std::byte[]> data;
        AudioQueueBuffer buffer;
        // Enqueued and not yet called back. A flag rather than a set of buffers:
        // a loop of one frame enqueues 44,100 times a second.
        bool enqueued = false;
    };
    struct Listener {
        AudioQueuePropertyListenerProc proc;
        void* userData;
    };

    void buffersDone(const std::vector<OutputStream::BufferTag>& tags);
    void callBackSoon();
    void callBack();
    void stopEnded();
    void setRunning(bool running);
    void notifyListeners();
    Buffer* owned(AudioQueueBufferRef buffer) const;

    const AudioQueueRef m_handle;
    std::unique_ptr<PacketDecoder> m_decoder;
    const AudioQueueOutputCallback m_callback;
    void* const m_userData;
    CFRunLoopRef const m_runLoop;
    const std::shared_ptr<std::atomic<bool>> m_alive;
    std::shared_ptr<OutputStream> m_stream;
    std::shared_ptr<Sink> m_sink;
    std::vector<std::unique_ptr<Buffer>> m_buffers;
    std::deque<AudioQueueBufferRef> m_done; // to be called back, in order
    bool m_callingBack = false;
    bool m_callBackPosted = false;
    std::vector<Listener> m_listeners;
    QByteArray m_cookie;
    Float32 m_volume = 1.0f;
    Float32 m_volumeRampTime = 0.0f;
    UInt32 m_running = 0;
    bool m_stopping = false; // playing out after a stop that was not immediate
};

// AudioQueueNewOutput with the queue's sink made by `sinks` instead of as the
// program chose (a test passes its own).
OSStatus newOutputQueue(const AudioStreamBasicDescription* format, AudioQueueOutputCallback callback,
    void* userData, CFRunLoopRef runLoop, SinkFactory sinks, AudioQueueRef* outQueue);

} // namespace audio
