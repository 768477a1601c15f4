#pragma once

#include "platform/audio/AudioTypes.h"
#include "platform/foundation/RunLoop.h"

// Audio session: how the program's sound stands with the rest of the system. On a
// desktop there is little to arrange: the session keeps what it is told, and its
// interruption listener hears when the sound server asks the program's stream to
// be quiet for a while (a cork request) and when it may go on.

using AudioSessionPropertyID = UInt32;
using AudioSessionInterruptionListener = void (*)(void* inClientData, UInt32 inInterruptionState);

constexpr UInt32 kAudioSessionBeginInterruption = 1;
constexpr UInt32 kAudioSessionEndInterruption = 0;

constexpr AudioSessionPropertyID kAudioSessionProperty_AudioCategory = fourCharCode("acat"); // UInt32

constexpr UInt32 kAudioSessionCategory_AmbientSound = fourCharCode("ambi");
constexpr UInt32 kAudioSessionCategory_SoloAmbientSound = fourCharCode("solo");
constexpr UInt32 kAudioSessionCategory_MediaPlayback = fourCharCode("medi");
constexpr UInt32 kAudioSessionCategory_RecordAudio = fourCharCode("reca");
constexpr UInt32 kAudioSessionCategory_PlayAndRecord = fourCharCode("plar");

constexpr OSStatus kAudioSessionNotInitialized = OSStatus(fourCharCode("!ini"));
constexpr OSStatus kAudioSessionAlreadyInitialized = OSStatus(fourCharCode("init"));
constexpr OSStatus kAudioSessionUnsupportedPropertyError = OSStatus(fourCharCode("pty?"));
constexpr OSStatus kAudioSessionBadPropertySizeError = OSStatus(fourCharCode("!siz"));
constexpr OSStatus kAudioSessionBadPropertyValueError = OSStatus(fourCharCode("!val"));

// The first call sets up the session with its listener (called on the run loop
// given, or the caller's); later calls change nothing and answer
// kAudioSessionAlreadyInitialized.
OSStatus AudioSessionInitialize(CFRunLoopRef inRunLoop, CFStringRef inRunLoopMode,
    AudioSessionInterruptionListener inInterruptionListener, void* inClientData);
OSStatus AudioSessionSetProperty(AudioSessionPropertyID inID, UInt32 inDataSize, const void* inData);
OSStatus AudioSessionGetProperty(AudioSessionPropertyID inID, UInt32* ioDataSize, void* outData);
OSStatus AudioSessionSetActive(Boolean active);

namespace audio {
// Whether the session was made active (for tests).
bool audioSessionIsActive();
// Calls the interruption listener, on the session's run loop, with the state
// (kAudioSessionBeginInterruption or kAudioSessionEndInterruption); safe from any
// thread. Nothing happens before the session is initialized.
void notifyAudioSessionInterruption(UInt32 state);
} // namespace audio
