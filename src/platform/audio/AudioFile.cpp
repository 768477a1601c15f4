/*
 * Opens sound files and serves them through opaque handles. A path is opened, the first bytes
 * select the WAV, FLAC/Ogg or MPEG reader, and that reader is stored in one registry under a new
 * AudioFileID. The property, read and close calls lock the registry's mutex, look the handle up
 * and work on the reader under that lock, so a long read on one handle holds up calls on the
 * others. Opening does its file work before taking the lock. A handle the registry does not find
 * yields kAudioFileNotOpenError.
 */
#include "platform/audio/AudioFile.h"

#include "platform/audio/impl/CompressedFileReader.h"
#include "platform/audio/impl/HandleRegistry.h"
#include "platform/audio/impl/Mp3FileReader.h"
#include "platform/audio/impl/WavFileReader.h"
#include "platform/foundation/FileSystem.h"

#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace audio {

namespace {

// Whether the file starts with an ID3v2 tag followed by the FLAC marker. The tag's
// size is four bytes of seven bits each after "ID3", the version and the flags.
bool flacAfterId3(int fd, const unsigned char* head, ssize_t got)
{
    // Fewer than ten bytes cannot hold the tag header, and a size byte with its top bit set is not
    // a valid seven-bit one.
    if (got < 10 || std::memcmp(head, "ID3", 3) != 0 || ((head[6] | head[7] | head[8] | head[9]) & 0x80))
        return false;
    // Size bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so without a footer the marker is looked for
    // at offset 267.
    const off_t size
        = (off_t(head[6]) << 21) | (off_t(head[7]) << 14) | (off_t(head[8]) << 7) | off_t(head[9]);
    // The size counts neither the ten-byte header nor the optional ten-byte footer that this flag
    // announces.
    const off_t footer = (head[5] & 0x10) ? 10 : 0;
    unsigned char marker[4] {};
    return ::pread(fd, marker, sizeof marker, 10 + size + footer) == sizeof marker
        && std::memcmp(marker, "fLaC", 4) == 0;
}

} // namespace

// On success the descriptor goes to the chosen reader's open and is not closed here; the early
// failures close it themselves. A null result comes with the reason in status.
std::unique_ptr<AudioFileReader> openAudioFileReader(const QString& path, OSStatus& status)
{
    const int fd = ::open(foundation::fileNameBytes(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Every failure to open is reported this way, a denied permission included.
        status = kAudioFileFileNotFoundError;
        return nullptr;
    }
    struct stat info { };
    unsigned char head[12] {};
    // A directory can be opened for reading too, so the file type has to be checked separately.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        status = kAudioFileInvalidFileError;
        return nullptr;
    }
    // pread leaves the file position at 0 for the reader that takes over. A file under 12 bytes
    // leaves zeros in the rest of head, which is why the tests below also look at got.
    const ssize_t got = ::pread(fd, head, sizeof head, 0);
    if (got <= 0) {
        ::close(fd);
        status = kAudioFileInvalidFileError;
        return nullptr;
    }
    // The RIFF family names itself in its first bytes; anything else may be MPEG
    // audio, with or without an ID3v2 tag in front, which libmpg123 decides.
    const bool riff = got == sizeof head
        && (std::memcmp(head, "RIFF", 4) == 0 || std::memcmp(head, "RIFX", 4) == 0
            || std::memcmp(head, "RF64", 4) == 0)
        && std::memcmp(head + 8, "WAVE", 4) == 0;
    // A RIFF file of another form, such as AVI, fails the WAVE test and ends up with the MPEG
    // reader at the bottom.
    if (riff)
        return WavFileReader::open(fd, status);
    // FLAC and Ogg (Vorbis or Opus inside) name themselves too; libsndfile decodes
    // them, and an Ogg stream of another codec is refused there. Some taggers put
    // an ID3v2 tag in front of FLAC, as in front of MP3: libsndfile skips it.
    if ((got >= 4 && std::memcmp(head, "fLaC", 4) == 0) || flacAfterId3(fd, head, got))
        return CompressedFileReader::open(fd, kAudioFileFLACType, status);
    if (got >= 4 && std::memcmp(head, "OggS", 4) == 0)
        return CompressedFileReader::open(fd, kAudioFileOggType, status);
    return Mp3FileReader::open(fd, status);
}

} // namespace audio

namespace {

using Registry = audio::HandleRegistry<AudioFileID, audio::AudioFileReader>;

Registry& registry()
{
    static Registry instance;
    return instance;
}

// The caller must hold the registry's mutex for as long as it uses the pointer, because
// AudioFileClose removes readers under the same mutex.
audio::AudioFileReader* find(AudioFileID handle)
{
    return registry().find(handle);
}

// ioDataSize carries the buffer's capacity in and the size written out: a UInt32 asked for with 8
// returns 4. When the buffer is too small, neither it nor the size is changed.
template <class T> OSStatus copyValue(const T& value, UInt32* ioDataSize, void* out)
{
    if (*ioDataSize < sizeof(T))
        return kAudioFileBadPropertySizeError;
    std::memcpy(out, &value, sizeof(T));
    *ioDataSize = sizeof(T);
    return noErr;
}

} // namespace

AudioFileID audio::adoptAudioFileReader(std::unique_ptr<audio::AudioFileReader> reader)
{
    // Creating the handle and inserting the reader form one step under the lock; the registry owns
    // the reader from then on.
    std::lock_guard lock(registry().mutex());
    const AudioFileID handle = registry().newHandle();
    registry().insert(handle, std::move(reader));
    return handle;
}

// The type hint is ignored, since the contents decide the reader. The output handle is nulled
// before the other checks, so a failed open does not leave an old value in it.
OSStatus AudioFileOpenURL(
    CFURLRef inFileRef, SInt8 inPermissions, AudioFileTypeID /*inFileTypeHint*/, AudioFileID* outAudioFile)
{
    if (!outAudioFile)
        return kAudioFileParameterError;
    *outAudioFile = nullptr;
    if (!inFileRef)
        return kAudioFileParameterError;
    if (inPermissions != kAudioFileReadPermission)
        return kAudioFilePermissionsError;
    OSStatus status = noErr;
    auto reader = audio::openAudioFileReader(inFileRef->path(), status);
    if (!reader)
        return status;
    *outAudioFile = audio::adoptAudioFileReader(std::move(reader));
    return noErr;
}

OSStatus AudioFileGetProperty(
    AudioFileID inAudioFile, AudioFilePropertyID inPropertyID, UInt32* ioDataSize, void* outPropertyData)
{
    std::lock_guard lock(registry().mutex());
    audio::AudioFileReader* file = find(inAudioFile);
    if (!file)
        return kAudioFileNotOpenError;
    if (!ioDataSize || !outPropertyData)
        return kAudioFileParameterError;
    switch (inPropertyID) {
    case kAudioFilePropertyFileFormat:
        return copyValue(file->fileType(), ioDataSize, outPropertyData);
    case kAudioFilePropertyDataFormat:
        return copyValue(file->dataFormat(), ioDataSize, outPropertyData);
    case kAudioFilePropertyPacketSizeUpperBound:
        return copyValue(file->packetSizeUpperBound(), ioDataSize, outPropertyData);
    case kAudioFilePropertyMagicCookieData: {
        const QByteArray cookie = file->magicCookie();
        if (cookie.isEmpty())
            return kAudioFileUnsupportedPropertyError;
        // The cookie's length varies by file, so the fixed-size copyValue does not fit; the size
        // rules are the same.
        if (*ioDataSize < UInt32(cookie.size()))
            return kAudioFileBadPropertySizeError;
        std::memcpy(outPropertyData, cookie.constData(), std::size_t(cookie.size()));
        *ioDataSize = UInt32(cookie.size());
        return noErr;
    }
    default:
        return kAudioFileUnsupportedPropertyError;
    }
}

// Callers size their buffers from this answer, so the sizes must stay in step with what
// AudioFileGetProperty copies.
OSStatus AudioFileGetPropertyInfo(
    AudioFileID inAudioFile, AudioFilePropertyID inPropertyID, UInt32* outDataSize, UInt32* outWritable)
{
    std::lock_guard lock(registry().mutex());
    audio::AudioFileReader* file = find(inAudioFile);
    if (!file)
        return kAudioFileNotOpenError;
    UInt32 size = 0;
    switch (inPropertyID) {
    case kAudioFilePropertyFileFormat:
    case kAudioFilePropertyPacketSizeUpperBound:
        size = sizeof(UInt32);
        break;
    case kAudioFilePropertyDataFormat:
        size = sizeof(AudioStreamBasicDescription);
        break;
    case kAudioFilePropertyMagicCookieData:
        size = UInt32(file->magicCookie().size());
        if (size == 0)
            return kAudioFileUnsupportedPropertyError;
        break;
    default:
        return kAudioFileUnsupportedPropertyError;
    }
    if (outDataSize)
        *outDataSize = size;
    // No property can be set through this interface.
    if (outWritable)
        *outWritable = 0;
    return noErr;
}

OSStatus AudioFileReadPackets(AudioFileID inAudioFile, Boolean /*inUseCache*/, UInt32* outNumBytes,
    AudioStreamPacketDescription* outPacketDescriptions, SInt64 inStartingPacket, UInt32* ioNumPackets,
    void* outBuffer)
{
    if (outNumBytes)
        *outNumBytes = 0;
    if (!ioNumPackets)
        return kAudioFileParameterError;
    // The request is saved and the caller's count zeroed first, so an early error return reports
    // no packets.
    UInt32 packets = *ioNumPackets;
    *ioNumPackets = 0;
    std::lock_guard lock(registry().mutex());
    audio::AudioFileReader* file = find(inAudioFile);
    if (!file)
        return kAudioFileNotOpenError;
    if (packets > 0 && !outBuffer)
        return kAudioFileParameterError;
    UInt32 bytes = 0;
    // The counts are passed back whatever the status, so the caller sees what the reader reported
    // even alongside an error.
    const OSStatus status
        = file->readPackets(inStartingPacket, packets, bytes, outPacketDescriptions, outBuffer);
    *ioNumPackets = packets;
    if (outNumBytes)
        *outNumBytes = bytes;
    return status;
}

OSStatus AudioFileClose(AudioFileID inAudioFile)
{
    // Declared before the lock so that it is destroyed after the unlock: the reader is torn down
    // without holding up other handles.
    std::unique_ptr<audio::AudioFileReader> closing;
    std::lock_guard lock(registry().mutex());
    closing = registry().take(inAudioFile);
    return closing ? noErr : kAudioFileNotOpenError;
}
