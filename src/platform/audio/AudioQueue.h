#pragma once

#include "platform/audio/AudioTypes.h"
#include "platform/foundation/RunLoop.h"

// Output audio queue: plays the packets of buffers that its client fills and
// enqueues, in the format an audio file gives (linear PCM of any width, MP3 frames),
// and hands each buffer back through the output callback once it is done with it.
// Callbacks and property listeners run on the run loop given at creation (the
// calling thread's when none is given), never inside the call that caused them.
// After AudioQueueDispose no callback of that queue runs, even one already posted.
// A disposed or unknown queue makes every call fail with kAudioQueueErr_InvalidQueue.

using AudioQueueRef = struct OpaqueAudioQueue*;
using AudioQueuePropertyID = UInt32;
using AudioQueueParameterID = UInt32;
using AudioQueueParameterValue = Float32;

struct AudioQueueBuffer {
    const UInt32 mAudioDataBytesCapacity;
    void* const mAudioData;
    UInt32 mAudioDataByteSize; // the bytes of mAudioData that are filled
    void* mUserData;
};
using AudioQueueBufferRef = AudioQueueBuffer*;

// Only "as soon as possible" is offered: a start time must be null.
struct AudioTimeStamp;

using AudioQueueOutputCallback = void (*)(void* inUserData, AudioQueueRef inAQ, AudioQueueBufferRef inBuffer);
using AudioQueuePropertyListenerProc
    = void (*)(void* inUserData, AudioQueueRef inAQ, AudioQueuePropertyID inID);

// Properties.
constexpr AudioQueuePropertyID kAudioQueueProperty_IsRunning = fourCharCode("aqrn"); // UInt32, read only
constexpr AudioQueuePropertyID kAudioQueueProperty_EnableLevelMetering = fourCharCode("aqme"); // UInt32
// One AudioQueueLevelMeterState per channel: the average (RMS) and the peak of what
// was last played, linear, 0 to 1. Needs metering on.
constexpr AudioQueuePropertyID kAudioQueueProperty_CurrentLevelMeter = fourCharCode("aqmv");
constexpr AudioQueuePropertyID kAudioQueueProperty_MagicCookie = fourCharCode("aqmc");

// Parameters.
constexpr AudioQueueParameterID kAudioQueueParam_Volume = 1; // linear gain, 0 to 1
// Seconds, 0 by default: while above 0, a change of the volume glides there over
// this long, on an equal-power curve, from what is heard when it is set.
constexpr AudioQueueParameterID kAudioQueueParam_VolumeRampTime = 4;

// Statuses.
constexpr OSStatus kAudioQueueErr_InvalidQueue = OSStatus(fourCharCode("qiv?"));
constexpr OSStatus kAudioQueueErr_InvalidBuffer = OSStatus(fourCharCode("qbf?"));
constexpr OSStatus kAudioQueueErr_BufferEmpty = OSStatus(fourCharCode("qbe?"));
constexpr OSStatus kAudioQueueErr_BufferInQueue = OSStatus(fourCharCode("qbq?"));
constexpr OSStatus kAudioQueueErr_InvalidProperty = OSStatus(fourCharCode("qpr?"));
constexpr OSStatus kAudioQueueErr_InvalidPropertySize = OSStatus(fourCharCode("qps?"));
constexpr OSStatus kAudioQueueErr_InvalidPropertyValue = OSStatus(fourCharCode("qpv?"));
constexpr OSStatus kAudioQueueErr_InvalidParameter = OSStatus(fourCharCode("qpa?"));
constexpr OSStatus kAudioQueueErr_InvalidRunState = OSStatus(fourCharCode("qrs?"));
constexpr OSStatus kAudioFormatUnsupportedDataFormatError = OSStatus(fourCharCode("fmt?"));

// Makes a queue for the format. The callback gets (inUserData, queue, buffer) on
// the run loop for each buffer the queue is done with. On failure *outAQ is null.
OSStatus AudioQueueNewOutput(const AudioStreamBasicDescription* inFormat,
    AudioQueueOutputCallback inCallbackProc, void* inUserData, CFRunLoopRef inCallbackRunLoop,
    CFStringRef inCallbackRunLoopMode, UInt32 inFlags, AudioQueueRef* outAQ);

// Immediate: what plays ramps out over a few milliseconds. Otherwise what is
// enqueued plays out first. Either way no callback runs after this call.
OSStatus AudioQueueDispose(AudioQueueRef inAQ, Boolean inImmediate);

OSStatus AudioQueueAllocateBuffer(
    AudioQueueRef inAQ, UInt32 inBufferByteSize, AudioQueueBufferRef* outBuffer);

// Plays mAudioDataByteSize bytes of the buffer after what is enqueued; the buffer
// belongs to the queue until its callback.
OSStatus AudioQueueEnqueueBuffer(AudioQueueRef inAQ, AudioQueueBufferRef inBuffer, UInt32 inNumPacketDescs,
    const AudioStreamPacketDescription* inPacketDescs);

OSStatus AudioQueueStart(AudioQueueRef inAQ, const AudioTimeStamp* inStartTime);
OSStatus AudioQueuePause(AudioQueueRef inAQ);
// Immediate: ramps out now and hands back every buffer. Otherwise plays out what is
// enqueued and ramps out over its last milliseconds; enqueues are refused until the
// next start. The queue stops running (IsRunning 0) once the stop is over.
OSStatus AudioQueueStop(AudioQueueRef inAQ, Boolean inImmediate);

OSStatus AudioQueueSetParameter(
    AudioQueueRef inAQ, AudioQueueParameterID inParamID, AudioQueueParameterValue inValue);
OSStatus AudioQueueGetParameter(
    AudioQueueRef inAQ, AudioQueueParameterID inParamID, AudioQueueParameterValue* outValue);

OSStatus AudioQueueSetProperty(
    AudioQueueRef inAQ, AudioQueuePropertyID inID, const void* inData, UInt32 inDataSize);
// Copies the property into outData, which holds *ioDataSize bytes; *ioDataSize comes
// back as the bytes copied.
OSStatus AudioQueueGetProperty(
    AudioQueueRef inAQ, AudioQueuePropertyID inID, void* outData, UInt32* ioDataSize);

// Only kAudioQueueProperty_IsRunning has listeners: they are called on the run loop
// when the queue starts and when a stop is over.
OSStatus AudioQueueAddPropertyListener(
    AudioQueueRef inAQ, AudioQueuePropertyID inID, AudioQueuePropertyListenerProc inProc, void* inUserData);
// Removes every listener of the property with that procedure and user data (the
// desktop's now-playing service follows one queue after another).
OSStatus AudioQueueRemovePropertyListener(
    AudioQueueRef inAQ, AudioQueuePropertyID inID, AudioQueuePropertyListenerProc inProc, void* inUserData);
