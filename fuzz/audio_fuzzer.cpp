// Arbitrary bytes as a sound file, named once with ".wav" and once with ".mp3": the
// audio file service opens it (as WAV, FLAC, Ogg Vorbis or Opus, or MP3, from what
// its first bytes say), answers every property, reads its packets from the
// start to the end and from places past it, and an output queue made for its format
// decodes the packets read into an unpaced null sink. Nothing may read or write
// outside its buffers, and whatever the file says, every answer stays within what
// the caller gave room for.
#include "FuzzChecks.h"
#include "platform/audio/AudioFile.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioQueue.h"
#include "support/Container.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

// A fuzzed header can claim packets of any size; reads are kept to this much room.
constexpr std::size_t readRoom = 1 << 20;
constexpr int maxReads = 400;
constexpr int maxBuffers = 8;

const TestContainer& container()
{
    static const TestContainer instance;
    return instance;
}

struct QueueRun {
    int handedBack = 0;
};

void handedBack(void* user, AudioQueueRef, AudioQueueBufferRef)
{
    ++static_cast<QueueRun*>(user)->handedBack;
}

void listener(void*, AudioQueueRef, AudioQueuePropertyID)
{
}

// Every property with exactly the room it needs, with too little, and unknown ones.
void askEveryProperty(
    AudioFileID file, AudioStreamBasicDescription& format, UInt32& bound, QByteArray& cookie)
{
    UInt32 size = sizeof format;
    const OSStatus formatStatus = AudioFileGetProperty(file, kAudioFilePropertyDataFormat, &size, &format);
    require(formatStatus == noErr, "an open file has a data format");
    require(size == sizeof format, "the format fills its record");

    size = sizeof bound;
    require(AudioFileGetProperty(file, kAudioFilePropertyPacketSizeUpperBound, &size, &bound) == noErr,
        "an open file has a packet size bound");

    AudioFileTypeID type = 0;
    size = sizeof type;
    AudioFileGetProperty(file, kAudioFilePropertyFileFormat, &size, &type);

    // Too little room is refused, and nothing is written past it.
    auto small = std::make_unique<UInt8[]>(2);
    size = 2;
    require(AudioFileGetProperty(file, kAudioFilePropertyDataFormat, &size, small.get()) != noErr,
        "a data format does not fit in two bytes");

    UInt32 cookieSize = 0;
    UInt32 writable = 1;
    if (AudioFileGetPropertyInfo(file, kAudioFilePropertyMagicCookieData, &cookieSize, &writable) == noErr
        && cookieSize > 0) {
        require(writable == 0, "no property is writable");
        cookie.resize(cookieSize);
        UInt32 got = cookieSize;
        if (AudioFileGetProperty(file, kAudioFilePropertyMagicCookieData, &got, cookie.data()) == noErr) {
            require(got <= cookieSize, "a cookie fits the size it was given");
            cookie.truncate(got);
        } else {
            cookie.clear();
        }
    }
    UInt32 unknown = 0;
    size = sizeof unknown;
    require(AudioFileGetProperty(file, fourCharCode("zzzz"), &size, &unknown) != noErr,
        "an unknown property fails");
    require(AudioFileGetPropertyInfo(file, fourCharCode("zzzz"), nullptr, nullptr) != noErr,
        "an unknown property has no size");
}

struct Packets {
    std::vector<QByteArray> buffers;
    std::vector<std::vector<AudioStreamPacketDescription>> descriptions;
};

// Reads from the first packet until the end, checking what every read reports.
Packets readAll(AudioFileID file, UInt32 bound)
{
    Packets packets;
    if (bound == 0)
        return packets;
    const UInt32 perRead = static_cast<UInt32>(std::clamp<std::size_t>(readRoom / bound, 1, 4096));
    if (std::size_t { perRead } * bound > 64u << 20)
        return packets;
    SInt64 next = 0;
    for (int read = 0; read < maxReads; ++read) {
        QByteArray data(static_cast<qsizetype>(std::size_t { perRead } * bound), '\0');
        std::vector<AudioStreamPacketDescription> described(perRead);
        UInt32 count = perRead;
        UInt32 bytes = 0;
        const OSStatus status
            = AudioFileReadPackets(file, false, &bytes, described.data(), next, &count, data.data());
        require(count <= perRead, "a read gives no more packets than asked for");
        require(
            bytes <= std::size_t { count } * bound, "a read gives no more bytes than its packets may hold");
        if (count == 0)
            break;
        require(status == noErr, "a read that gives packets succeeds");
        SInt64 offset = 0;
        for (UInt32 i = 0; i < count; ++i) {
            require(described[i].mStartOffset == offset, "packets lie back to back");
            require(described[i].mDataByteSize <= bound, "no packet exceeds the bound");
            offset += described[i].mDataByteSize;
        }
        require(offset == bytes, "the packets make up the bytes read");
        data.truncate(bytes);
        described.resize(count);
        if (static_cast<int>(packets.buffers.size()) < maxBuffers) {
            packets.buffers.push_back(data);
            packets.descriptions.push_back(described);
        }
        next += count;
    }
    // From places past the end and before the start: nothing, and no harm.
    for (const SInt64 start :
        { next + 1, SInt64 { 1 } << 40, std::numeric_limits<SInt64>::max(), SInt64 { -1 } }) {
        QByteArray data(static_cast<qsizetype>(bound), '\0');
        UInt32 count = 1;
        UInt32 bytes = 0;
        AudioFileReadPackets(file, false, &bytes, nullptr, start, &count, data.data());
        require(count == 0 && bytes == 0, "nothing is read outside the file");
    }
    return packets;
}

// An output queue for the format decodes what was read; every buffer comes back.
void decode(const AudioStreamBasicDescription& format, const QByteArray& cookie, const Packets& packets)
{
    QueueRun run;
    AudioQueueRef queue = nullptr;
    if (AudioQueueNewOutput(
            &format, handedBack, &run, CFRunLoopGetCurrent(), kCFRunLoopCommonModes, 0, &queue)
        != noErr) {
        require(queue == nullptr, "a queue that cannot be made is null");
        return;
    }
    const UInt32 on = 1;
    AudioQueueSetProperty(queue, kAudioQueueProperty_EnableLevelMetering, &on, sizeof on);
    AudioQueueSetParameter(queue, kAudioQueueParam_Volume, 1.0f);
    AudioQueueAddPropertyListener(queue, kAudioQueueProperty_IsRunning, listener, nullptr);
    if (!cookie.isEmpty())
        AudioQueueSetProperty(
            queue, kAudioQueueProperty_MagicCookie, cookie.constData(), static_cast<UInt32>(cookie.size()));
    int enqueued = 0;
    for (std::size_t i = 0; i < packets.buffers.size(); ++i) {
        const QByteArray& data = packets.buffers[i];
        AudioQueueBufferRef buffer = nullptr;
        if (data.isEmpty()
            || AudioQueueAllocateBuffer(queue, static_cast<UInt32>(data.size()), &buffer) != noErr)
            continue;
        std::memcpy(buffer->mAudioData, data.constData(), static_cast<std::size_t>(data.size()));
        buffer->mAudioDataByteSize = static_cast<UInt32>(data.size());
        // Every other buffer without descriptions, as the looping player enqueues them.
        const bool describe = i % 2 == 0;
        if (AudioQueueEnqueueBuffer(queue, buffer,
                describe ? static_cast<UInt32>(packets.descriptions[i].size()) : 0,
                describe ? packets.descriptions[i].data() : nullptr)
            == noErr)
            ++enqueued;
    }
    AudioQueueStart(queue, nullptr);
    QElapsedTimer waited;
    waited.start();
    while (run.handedBack < enqueued && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    require(run.handedBack == enqueued, "every enqueued buffer comes back");
    UInt32 size = 0;
    if (format.mChannelsPerFrame <= 64) {
        std::vector<AudioQueueLevelMeterState> levels(format.mChannelsPerFrame + 1);
        size = static_cast<UInt32>(levels.size() * sizeof(AudioQueueLevelMeterState));
        AudioQueueGetProperty(queue, kAudioQueueProperty_CurrentLevelMeter, levels.data(), &size);
    }
    UInt32 running = 0;
    size = sizeof running;
    AudioQueueGetProperty(queue, kAudioQueueProperty_IsRunning, &running, &size);
    AudioQueueStop(queue, true);
    require(AudioQueueDispose(queue, true) == noErr, "a queue can be disposed of");
    // A handed-back count that kept growing after the dispose would mean a callback
    // ran on a queue that no longer exists.
    const int atDispose = run.handedBack;
    QCoreApplication::processEvents();
    require(run.handedBack == atDispose, "no callback after the dispose");
}

void fuzzFile(const QString& path)
{
    const std::shared_ptr<NSURL> url = NSURL::fileURLWithPath(path);
    AudioFileID file = nullptr;
    if (AudioFileOpenURL(url.get(), kAudioFileReadPermission, kAudioFileCAFType, &file) != noErr) {
        require(file == nullptr, "a file that does not open gives no handle");
        return;
    }
    require(file != nullptr, "an opened file has a handle");
    AudioStreamBasicDescription format {};
    UInt32 bound = 0;
    QByteArray cookie;
    askEveryProperty(file, format, bound, cookie);
    const Packets packets = readAll(file, bound);
    decode(format, cookie, packets);
    require(AudioFileClose(file) == noErr, "an open file closes");
    UInt32 size = sizeof format;
    require(
        AudioFileGetProperty(file, kAudioFilePropertyDataFormat, &size, &format) == kAudioFileNotOpenError,
        "a closed handle fails");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    audio::useNullSink(audio::Pacing::Unpaced);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TestContainer& home = container();
    home.reset();
    const QString wav = home.appDir() + QStringLiteral("/sound.wav");
    const QString mp3 = home.appDir() + QStringLiteral("/sound.mp3");
    if (!writeBytes(wav, data, size))
        return 0;
    fuzzFile(wav);
    QFile::rename(wav, mp3);
    fuzzFile(mp3);
    return 0;
}
