/*
 * Keeps the program's one audio session: its run loop, listener, category and active flag, all
 * behind one mutex. AudioSessionInitialize has to come first, since the property calls and
 * AudioSessionSetActive fail until it has run. An interruption is handed to the run loop stored
 * then, together with the listener and its client data.
 */
#include "platform/audio/AudioSession.h"

#include <cstring>
#include <mutex>

namespace {

struct Session {
    std::mutex mutex;
    bool initialized = false;
    CFRunLoopRef runLoop = nullptr;
    AudioSessionInterruptionListener listener = nullptr;
    void* clientData = nullptr;
    // What AudioSessionGetProperty answers until a category is set.
    UInt32 category = kAudioSessionCategory_SoloAmbientSound;
    bool active = false;
};

Session& session()
{
    static Session instance;
    return instance;
}

bool isCategory(UInt32 value)
{
    // Only these five codes can be stored as the category.
    return value == kAudioSessionCategory_AmbientSound || value == kAudioSessionCategory_SoloAmbientSound
        || value == kAudioSessionCategory_MediaPlayback || value == kAudioSessionCategory_RecordAudio
        || value == kAudioSessionCategory_PlayAndRecord;
}

// The one property there is, the category, of an initialized session: noErr, or
// why not. With the session's lock held.
OSStatus categoryProperty(const Session& s, AudioSessionPropertyID id)
{
    // Tested first, so before initialization even an unknown property answers
    // kAudioSessionNotInitialized.
    if (!s.initialized)
        return kAudioSessionNotInitialized;
    if (id != kAudioSessionProperty_AudioCategory)
        return kAudioSessionUnsupportedPropertyError;
    return noErr;
}

} // namespace

OSStatus AudioSessionInitialize(CFRunLoopRef inRunLoop, CFStringRef /*inRunLoopMode*/,
    AudioSessionInterruptionListener inInterruptionListener, void* inClientData)
{
    Session& s = session();
    std::lock_guard lock(s.mutex);
    if (s.initialized)
        return kAudioSessionAlreadyInitialized;
    s.initialized = true;
    s.runLoop = inRunLoop ? inRunLoop : CFRunLoopGetCurrent();
    s.listener = inInterruptionListener;
    s.clientData = inClientData;
    return noErr;
}

OSStatus AudioSessionSetProperty(AudioSessionPropertyID inID, UInt32 inDataSize, const void* inData)
{
    Session& s = session();
    std::lock_guard lock(s.mutex);
    if (const OSStatus status = categoryProperty(s, inID); status != noErr)
        return status;
    // Setting needs exactly 4 bytes, while getting accepts a larger space.
    if (inDataSize != sizeof(UInt32) || !inData)
        return kAudioSessionBadPropertySizeError;
    UInt32 category = 0;
    // Copied bytewise, since the caller's pointer need not be aligned for a UInt32. It goes into a
    // local first, so a refused value leaves the stored category unchanged.
    std::memcpy(&category, inData, sizeof category);
    if (!isCategory(category))
        return kAudioSessionBadPropertyValueError;
    s.category = category;
    return noErr;
}

OSStatus AudioSessionGetProperty(AudioSessionPropertyID inID, UInt32* ioDataSize, void* outData)
{
    Session& s = session();
    std::lock_guard lock(s.mutex);
    if (const OSStatus status = categoryProperty(s, inID); status != noErr)
        return status;
    // With room for 8 bytes, for example, 4 are written and *ioDataSize comes back as 4.
    if (!ioDataSize || !outData || *ioDataSize < sizeof(UInt32))
        return kAudioSessionBadPropertySizeError;
    std::memcpy(outData, &s.category, sizeof s.category);
    *ioDataSize = sizeof s.category;
    return noErr;
}

OSStatus AudioSessionSetActive(Boolean active)
{
    Session& s = session();
    std::lock_guard lock(s.mutex);
    if (!s.initialized)
        return kAudioSessionNotInitialized;
    s.active = active;
    return noErr;
}

namespace audio {

bool audioSessionIsActive()
{
    Session& s = session();
    std::lock_guard lock(s.mutex);
    return s.active;
}

void notifyAudioSessionInterruption(UInt32 state)
{
    Session& s = session();
    std::lock_guard lock(s.mutex);
    if (!s.initialized || !s.listener)
        return;
    // The listener and its data are captured by value, so the task needs neither the session nor
    // its lock when it runs.
    s.runLoop->perform(
        [listener = s.listener, clientData = s.clientData, state] { listener(clientData, state); });
}

} // namespace audio
