#include "platform/audio/AudioQueue.h"

#include "platform/audio/impl/OutputQueue.h"

#include <mutex>
#include <unordered_map>

namespace {

// Handles are numbers never used twice, so a disposed queue is never mistaken for
// a newer one. Calls on queues may come from their callbacks (recursive lock).
struct Registry {
    std::recursive_mutex mutex;
    std::unordered_map<std::uintptr_t, std::unique_ptr<audio::OutputQueue>> queues;
    std::uintptr_t lastHandle = 0;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

template <class Call> OSStatus withQueue(AudioQueueRef handle, Call call)
{
    std::lock_guard lock(registry().mutex);
    const auto it = registry().queues.find(reinterpret_cast<std::uintptr_t>(handle));
    if (it == registry().queues.end())
        return kAudioQueueErr_InvalidQueue;
    return call(*it->second);
}

} // namespace

OSStatus AudioQueueNewOutput(const AudioStreamBasicDescription* inFormat,
    AudioQueueOutputCallback inCallbackProc, void* inUserData, CFRunLoopRef inCallbackRunLoop,
    CFStringRef /*inCallbackRunLoopMode*/, UInt32 /*inFlags*/, AudioQueueRef* outAQ)
{
    if (!outAQ)
        return kAudioQueueErr_InvalidParameter;
    *outAQ = nullptr;
    if (!inFormat || !inCallbackProc)
        return kAudioQueueErr_InvalidParameter;
    auto decoder = audio::makePacketDecoder(*inFormat);
    if (!decoder)
        return kAudioFormatUnsupportedDataFormatError;
    CFRunLoopRef runLoop = inCallbackRunLoop ? inCallbackRunLoop : CFRunLoopGetCurrent();
    std::lock_guard lock(registry().mutex);
    const std::uintptr_t id = ++registry().lastHandle;
    const auto handle = reinterpret_cast<AudioQueueRef>(id);
    registry().queues.emplace(id,
        std::make_unique<audio::OutputQueue>(
            handle, *inFormat, std::move(decoder), inCallbackProc, inUserData, runLoop));
    *outAQ = handle;
    return noErr;
}

OSStatus AudioQueueDispose(AudioQueueRef inAQ, Boolean inImmediate)
{
    std::unique_ptr<audio::OutputQueue> queue;
    std::lock_guard lock(registry().mutex);
    const auto it = registry().queues.find(reinterpret_cast<std::uintptr_t>(inAQ));
    if (it == registry().queues.end())
        return kAudioQueueErr_InvalidQueue;
    queue = std::move(it->second);
    registry().queues.erase(it);
    queue->dispose(inImmediate);
    return noErr;
}

OSStatus AudioQueueAllocateBuffer(AudioQueueRef inAQ, UInt32 inBufferByteSize, AudioQueueBufferRef* outBuffer)
{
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
        if (!outValue)
            return kAudioQueueErr_InvalidParameter;
        switch (inParamID) {
        case kAudioQueueParam_Volume:
            *outValue = queue.volume();
            return noErr;
        case kAudioQueueParam_VolumeRampTime:
            *outValue = queue.volumeRampTime();
            return noErr;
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
