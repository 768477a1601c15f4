#pragma once

#include "platform/audio/AudioTypes.h"
#include "platform/foundation/URL.h"

// Audio file service: opens a sound file, tells its data format and reads it packet
// by packet. What kind of file it is comes from its content, never from its name or
// the type hint: WAV (RIFF, RIFX, RF64, WAVE_FORMAT_EXTENSIBLE) is read through
// libsndfile, FLAC (an ID3v2 tag in front allowed) and Ogg Vorbis or Opus decoded
// by libsndfile, MP3 through libmpg123.
//
// A handle stays valid until AudioFileClose; a closed or unknown handle makes every
// call fail with kAudioFileNotOpenError, never touch freed memory.

using AudioFileID = struct OpaqueAudioFileID*;
using AudioFileTypeID = UInt32;
using AudioFilePropertyID = UInt32;

// File types. The hint given to AudioFileOpenURL is not used to find the kind.
constexpr AudioFileTypeID kAudioFileCAFType = fourCharCode("caff");
constexpr AudioFileTypeID kAudioFileWAVEType = fourCharCode("WAVE");
constexpr AudioFileTypeID kAudioFileMP3Type = fourCharCode("MPG3");
constexpr AudioFileTypeID kAudioFileFLACType = fourCharCode("flac");
constexpr AudioFileTypeID kAudioFileOggType = fourCharCode("OggS"); // Vorbis or Opus inside

constexpr SInt8 kAudioFileReadPermission = 1;

// Properties.
constexpr AudioFilePropertyID kAudioFilePropertyFileFormat = fourCharCode("ffmt"); // AudioFileTypeID
constexpr AudioFilePropertyID kAudioFilePropertyDataFormat
    = fourCharCode("dfmt"); // AudioStreamBasicDescription
constexpr AudioFilePropertyID kAudioFilePropertyPacketSizeUpperBound = fourCharCode("pkub"); // UInt32
// MP3 with an encoder delay and padding (LAME/Xing tag) only: the bytes that tell an
// output queue how to trim each pass so that the file loops without a gap.
constexpr AudioFilePropertyID kAudioFilePropertyMagicCookieData = fourCharCode("mgic");

// Statuses.
constexpr OSStatus kAudioFileUnspecifiedError = OSStatus(fourCharCode("wht?"));
constexpr OSStatus kAudioFileUnsupportedFileTypeError = OSStatus(fourCharCode("typ?"));
constexpr OSStatus kAudioFileUnsupportedDataFormatError = OSStatus(fourCharCode("fmt?"));
constexpr OSStatus kAudioFileUnsupportedPropertyError = OSStatus(fourCharCode("pty?"));
constexpr OSStatus kAudioFileBadPropertySizeError = OSStatus(fourCharCode("!siz"));
constexpr OSStatus kAudioFilePermissionsError = OSStatus(fourCharCode("prm?"));
constexpr OSStatus kAudioFileInvalidFileError = OSStatus(fourCharCode("dta?"));
constexpr OSStatus kAudioFileEndOfFileError = OSStatus(fourCharCode("eof?"));
constexpr OSStatus kAudioFileFileNotFoundError = OSStatus(fourCharCode("fnf?"));
constexpr OSStatus kAudioFileNotOpenError = OSStatus(fourCharCode("opn?"));
constexpr OSStatus kAudioFileParameterError = OSStatus(fourCharCode("prm!"));

// Opens the file at the location for reading (permissions must be
// kAudioFileReadPermission). On failure *outFile is null and the status tells why:
// a missing file, an empty or truncated one, or content of no kind read here.
OSStatus AudioFileOpenURL(
    CFURLRef inFileRef, SInt8 inPermissions, AudioFileTypeID inFileTypeHint, AudioFileID* outAudioFile);

// Copies a property into outPropertyData, which holds *ioDataSize bytes; on success
// *ioDataSize is the property's size. A smaller space gives kAudioFileBadPropertySizeError.
OSStatus AudioFileGetProperty(
    AudioFileID inAudioFile, AudioFilePropertyID inPropertyID, UInt32* ioDataSize, void* outPropertyData);

// The size of a property; no property is writable. Either out pointer may be null.
OSStatus AudioFileGetPropertyInfo(
    AudioFileID inAudioFile, AudioFilePropertyID inPropertyID, UInt32* outDataSize, UInt32* outWritable);

// Reads up to *ioNumPackets whole packets from inStartingPacket into outBuffer, which
// must hold *ioNumPackets times the packet size upper bound. A packet is never split.
// On return *ioNumPackets and *outNumBytes tell what was read: 0 packets at the end
// of the file (kAudioFileEndOfFileError). Descriptions, when asked for, give each
// packet's offset in outBuffer and its size. The cache flag is accepted and not used:
// reads go to the file as they come.
OSStatus AudioFileReadPackets(AudioFileID inAudioFile, Boolean inUseCache, UInt32* outNumBytes,
    AudioStreamPacketDescription* outPacketDescriptions, SInt64 inStartingPacket, UInt32* ioNumPackets,
    void* outBuffer);

OSStatus AudioFileClose(AudioFileID inAudioFile);
