/*
 * Maps the C-style queue calls onto OutputQueue objects kept in one registry of handles. Most
 * calls go through withQueue, which looks the handle up and runs the call on the object under the
 * registry's lock, so calls on different queues also wait for each other. newOutputQueue puts a
 * queue into the registry, AudioQueueDispose takes it out, and joinOutput looks up two at once.
 */
#include "platform/audio/AudioQueue.h"

#include "platform/audio/AudioOutput.h"
#include "platform/audio/impl/HandleRegistry.h"
#include "platform/audio/impl/MixInput.h"
#include "platform/audio/impl/OutputQueue.h"
#include "platform/audio/impl/SinkFactory.h"

#include <mutex>

namespace {

// Calls on queues may come from their callbacks (a recursive lock).
using Registry = audio::HandleRegistry<AudioQueueRef, audio::OutputQueue, std::recursive_mutex>;

Registry& registry()
{
    // Made on first use; C++ lets only one thread construct it, even when several arrive together.
    static Registry instance;
    return instance;
}

template <class Call> OSStatus withQueue(AudioQueueRef handle, Call call)
{
    // Held until the call returns, so that no other thread can dispose the queue between the
    // lookup and its use. Code that calls back in on the same thread takes the lock again without
    // blocking.
    std::lock_guard lock(registry().mutex());
    audio::OutputQueue* queue = registry().find(handle);
    if (!queue)
        return kAudioQueueErr_InvalidQueue;
    return call(*queue);
}

} // namespace

OSStatus audio::newOutputQueue(const AudioStreamBasicDescription* format, AudioQueueOutputCallback callback,
    void* userData, CFRunLoopRef runLoop, SinkFactory sinks, AudioQueueRef* outQueue)
{
    // Checked on its own first, because the handle is nulled next and must read null on each later
    // failure.
    if (!outQueue)
        return kAudioQueueErr_InvalidParameter;
    *outQueue = nullptr;
    if (!format || !callback || !sinks)
        return kAudioQueueErr_InvalidParameter;
    // Made before the lock and the handle, so a format without a decoder leaves the registry
    // untouched.
    auto decoder = makePacketDecoder(*format);
    if (!decoder)
        return kAudioFormatUnsupportedDataFormatError;
    std::lock_guard lock(registry().mutex());
    // The handle comes before the object because OutputQueue is given its own handle when
    // constructed.
    const AudioQueueRef handle = registry().newHandle();
    registry().insert(handle,
        std::make_unique<OutputQueue>(handle, std::move(decoder), callback, userData,
            runLoop ? runLoop : CFRunLoopGetCurrent(), std::move(sinks)));
    *outQueue = handle;
    return noErr;
}

OSStatus AudioQueueNewOutput(const AudioStreamBasicDescription* inFormat,
    AudioQueueOutputCallback inCallbackProc, void* inUserData, CFRunLoopRef inCallbackRunLoop,
    CFStringRef /*inCallbackRunLoopMode*/, UInt32 /*inFlags*/, AudioQueueRef* outAQ)
{
    return audio::newOutputQueue(
        inFormat, inCallbackProc, inUserData, inCallbackRunLoop, audio::chosenSinkFactory(), outAQ);
}

OSStatus AudioQueueDispose(AudioQueueRef inAQ, Boolean inImmediate)
{
    // Declared before the lock on purpose: locals are destroyed in reverse order, so the mutex is
    // released first and the OutputQueue is destroyed after that, without holding up calls on
    // other queues.
    std::unique_ptr<audio::OutputQueue> queue;
    std::lock_guard lock(registry().mutex());
    queue = registry().take(inAQ);
    if (!queue)
        return kAudioQueueErr_InvalidQueue;
    // The handle has already left the registry, so a call made with it from here on finds no
    // queue.
    queue->dispose(inImmediate);
    return noErr;
}

OSStatus AudioQueueAllocateBuffer(AudioQueueRef inAQ, UInt32 inBufferByteSize, AudioQueueBufferRef* outBuffer)
{
    // Nulled before the lookup, so an unknown queue also leaves a null buffer behind.
    if (outBuffer)
        *outBuffer = nullptr;
    return withQueue(
        inAQ, [&](audio::OutputQueue& queue) { return queue.allocateBuffer(inBufferByteSize, outBuffer); });
}

OSStatus AudioQueueEnqueueBuffer(AudioQueueRef inAQ, AudioQueueBufferRef inBuffer, UInt32 inNumPacketDescs,
    const AudioStreamPacketDescription* inPacketDescs)
{
    return withQueue(inAQ,
        [&](audio::OutputQueue& queue) { return queue.enqueue(inBuffer, inNumPacketDescs, inPacketDescs); });
}

OSStatus AudioQueueStart(AudioQueueRef inAQ, const AudioTimeStamp* inStartTime)
{
    // Tested before the handle: a start time given with an unknown queue answers InvalidParameter,
    // not InvalidQueue.
    if (inStartTime)
        return kAudioQueueErr_InvalidParameter;
    return withQueue(inAQ, [](audio::OutputQueue& queue) { return queue.start(); });
}

OSStatus AudioQueuePause(AudioQueueRef inAQ)
{
    return withQueue(inAQ, [](audio::OutputQueue& queue) { return queue.pause(); });
}

OSStatus AudioQueueStop(AudioQueueRef inAQ, Boolean inImmediate)
{
    return withQueue(inAQ, [&](audio::OutputQueue& queue) { return queue.stop(inImmediate); });
}

OSStatus AudioQueueSetParameter(
    AudioQueueRef inAQ, AudioQueueParameterID inParamID, AudioQueueParameterValue inValue)
{
    return withQueue(inAQ, [&](audio::OutputQueue& queue) {
        switch (inParamID) {
        case kAudioQueueParam_Volume:
            return queue.setVolume(inValue);
        case kAudioQueueParam_VolumeRampTime:
            return queue.setVolumeRampTime(inValue);
        default:
            return kAudioQueueErr_InvalidParameter;
        }
    });
}

OSStatus AudioQueueGetParameter(
    AudioQueueRef inAQ, AudioQueueParameterID inParamID, AudioQueueParameterValue* outValue)
{
    return withQueue(inAQ, [&](audio::OutputQueue& queue) {
        // Tested inside the call, so an unknown queue is reported ahead of a null outValue.
        if (!outValue)
            return kAudioQueueErr_InvalidParameter;
        switch (inParamID) {
        case kAudioQueueParam_Volume:
            *outValue = queue.volume();
            return noErr;
        case kAudioQueueParam_VolumeRampTime:
            *outValue = queue.volumeRampTime();
            return noErr;
        // An unknown parameter leaves *outValue as it was.
        default:
            return kAudioQueueErr_InvalidParameter;
        }
    });
}

OSStatus AudioQueueSetProperty(
    AudioQueueRef inAQ, AudioQueuePropertyID inID, const void* inData, UInt32 inDataSize)
{
    return withQueue(
        inAQ, [&](audio::OutputQueue& queue) { return queue.setProperty(inID, inData, inDataSize); });
}

OSStatus AudioQueueGetProperty(
    AudioQueueRef inAQ, AudioQueuePropertyID inID, void* outData, UInt32* ioDataSize)
{
    return withQueue(
        inAQ, [&](audio::OutputQueue& queue) { return queue.getProperty(inID, outData, ioDataSize); });
}

OSStatus AudioQueueAddPropertyListener(
    AudioQueueRef inAQ, AudioQueuePropertyID inID, AudioQueuePropertyListenerProc inProc, void* inUserData)
{
    return withQueue(
        inAQ, [&](audio::OutputQueue& queue) { return queue.addListener(inID, inProc, inUserData); });
}

OSStatus AudioQueueRemovePropertyListener(
    AudioQueueRef inAQ, AudioQueuePropertyID inID, AudioQueuePropertyListenerProc inProc, void* inUserData)
{
    return withQueue(
        inAQ, [&](audio::OutputQueue& queue) { return queue.removeListener(inID, inProc, inUserData); });
}

bool audio::joinOutput(AudioQueueRef queue, AudioQueueRef host)
{
    // One lock covers both lookups and the join, so neither queue can be disposed in between.
    std::lock_guard lock(registry().mutex());
    audio::OutputQueue* joining = registry().find(queue);
    audio::OutputQueue* playing = registry().find(host);
    // A queue cannot join itself.
    if (!joining || !playing || joining == playing)
        return false;
    // The cast gives null for a sink that is not a MixInput; the join is then refused and both
    // queues keep their sinks.
    auto* input = dynamic_cast<audio::MixInput*>(&joining->sink());
    auto* output = dynamic_cast<audio::MixInput*>(&playing->sink());
    return input && output && input->join(*output);
}
