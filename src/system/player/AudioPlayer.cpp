#include "system/player/AudioPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

AudioPlayer::~AudioPlayer()
{
    // Disposing at once also disposes of the buffers, and no callback follows.
    AudioQueueDispose(m_queueObject, true);
    // A player let go without stop would otherwise keep its file open for good.
    if (m_audioFileID)
        AudioFileClose(m_audioFileID);
}

AudioPlayer* AudioPlayer::initWithURL(CFURLRef url)
{
    setAudioFileURL(url);
    openPlaybackFile(audioFileURL());
    setupPlaybackAudioQueueObject();
    setDonePlayingFile(false);
    setAudioPlayerShouldStopImmediately(false);
    return this;
}

void AudioPlayer::openPlaybackFile(CFURLRef url)
{
    AudioFileOpenURL(url, kAudioFileReadPermission, kAudioFileCAFType, &m_audioFileID);
    UInt32 size = sizeof m_audioFormat;
    AudioFileGetProperty(m_audioFileID, kAudioFilePropertyDataFormat, &size, &m_audioFormat);
}

void AudioPlayer::setupPlaybackAudioQueueObject()
{
    AudioQueueNewOutput(&m_audioFormat, playbackCallback, this, CFRunLoopGetCurrent(), kCFRunLoopCommonModes,
        0, &m_queueObject);
    setGain(1.0f);
    AudioQueueSetParameter(m_queueObject, kAudioQueueParam_Volume, gain());
    enableLevelMetering();
    AudioQueueAddPropertyListener(
        m_queueObject, kAudioQueueProperty_IsRunning, propertyListenerCallback, this);
    copyMagicCookieToQueue_fromFile(m_queueObject, m_audioFileID);
}

void AudioPlayer::copyMagicCookieToQueue_fromFile(AudioQueueRef queue, AudioFileID file)
{
    UInt32 size = 0;
    if (AudioFileGetPropertyInfo(file, kAudioFilePropertyMagicCookieData, &size, nullptr) != noErr
        || size == 0)
        return;
    std::vector<char> cookie(size);
    AudioFileGetProperty(file, kAudioFilePropertyMagicCookieData, &size, cookie.data());
    AudioQueueSetProperty(queue, kAudioQueueProperty_MagicCookie, cookie.data(), size);
}

void AudioPlayer::calculateSizesFor(Float64 seconds)
{
    UInt32 maxPacketSize = 0;
    UInt32 size = sizeof maxPacketSize;
    AudioFileGetProperty(m_audioFileID, kAudioFilePropertyPacketSizeUpperBound, &size, &maxPacketSize);

    UInt32 bufferSize;
    if (m_audioFormat.mFramesPerPacket != 0) {
        const Float64 packets = m_audioFormat.mSampleRate / Float64(m_audioFormat.mFramesPerPacket) * seconds;
        const Float64 bytes = packets * Float64(maxPacketSize);
        // A format read from a broken file can make this huge or not a number;
        // truncating such a value to 32 bits would be undefined.
        if (!(bytes >= 0))
            bufferSize = 0;
        else if (bytes >= Float64(std::numeric_limits<UInt32>::max()))
            bufferSize = std::numeric_limits<UInt32>::max();
        else
            bufferSize = UInt32(bytes);
    } else {
        bufferSize = maxPacketSize >= kMaxBufferSize ? maxPacketSize : kMaxBufferSize;
    }

    if (bufferSize > kMaxBufferSize && bufferSize > maxPacketSize)
        bufferSize = kMaxBufferSize;
    else if (bufferSize < kMinBufferSize)
        bufferSize = kMinBufferSize;

    setBufferByteSize(bufferSize);
    // An unknown packet bound (no file) reads nothing rather than divide by 0.
    setNumPacketsToRead(maxPacketSize == 0 ? 0 : bufferSize / maxPacketSize);
}

void AudioPlayer::setupAudioQueueBuffers()
{
    calculateSizesFor(kBufferSeconds);
    for (int i = 0; i < kNumberBuffers; ++i) {
        AudioQueueAllocateBuffer(m_queueObject, m_bufferByteSize, &m_buffers[i]);
        playbackCallback(this, m_queueObject, m_buffers[i]);
        if (donePlayingFile())
            break;
    }
}

void AudioPlayer::play()
{
    setupAudioQueueBuffers();
    AudioQueueStart(m_queueObject, nullptr);
}

void AudioPlayer::stop()
{
    // The handle is forgotten once closed: a refill after stop reads nothing, and a
    // second stop does not close it again.
    if (m_audioFileID) {
        AudioFileClose(m_audioFileID);
        m_audioFileID = nullptr;
    }
    AudioQueueStop(m_queueObject, audioPlayerShouldStopImmediately());
}

void AudioPlayer::pause()
{
    AudioQueuePause(m_queueObject);
}

void AudioPlayer::resume()
{
    AudioQueueStart(m_queueObject, nullptr);
}

namespace {

// An added step beside the file's read: where the read reached the end of the
// file with room left in the buffer, the loop goes on from the file's start into
// that room, pass after pass, as it would in the next buffer. Only where packets
// need no descriptions (each is a frame of one size, as uncompressed sound is):
// those are laid end to end. A loop of a few frames then fills a buffer as a long
// one does, instead of asking the run loop for a callback for every pass, which
// a busy machine cannot answer 44,100 times a second (the loop broke off there).
void fillWithFurtherPasses(
    AudioPlayer* player, AudioQueueBufferRef buffer, UInt32& numPackets, UInt32& numBytes)
{
    if (player->packetDescriptions() || numPackets == 0)
        return;
    // Each packet is as long as those read so far: never more than the buffer holds.
    const UInt32 packetBytes = numBytes / numPackets;
    if (packetBytes == 0 || numBytes % numPackets != 0)
        return;
    const UInt32 most = std::min(player->numPacketsToRead(), buffer->mAudioDataBytesCapacity / packetBytes);
    auto* data = static_cast<char*>(buffer->mAudioData);
    UInt32 passFrom = 0; // where in the buffer a read from the file's start began
    bool fromStart = false;
    bool rewound = false;
    while (numPackets < most) {
        UInt32 bytes = 0;
        UInt32 packets = most - numPackets;
        AudioFileReadPackets(player->audioFileID(), false, &bytes, nullptr, player->startingPacketNumber(),
            &packets, data + numBytes);
        if (packets == 0) {
            // The end: once more from the start, but never round and round a file
            // that gives nothing from there.
            if (rewound || player->startingPacketNumber() == 0)
                return;
            if (fromStart) {
                // A whole pass is in the buffer already: the rest is copies of it,
                // and the file goes on from where the last copy ends.
                const UInt32 pass = numBytes - passFrom;
                const UInt32 passPackets = pass / packetBytes;
                while (numPackets < most) {
                    const UInt32 take = std::min(passPackets, most - numPackets);
                    std::memcpy(data + numBytes, data + passFrom, std::size_t(take) * packetBytes);
                    numBytes += take * packetBytes;
                    numPackets += take;
                    player->setStartingPacketNumber(take == passPackets ? 0 : take);
                }
                if (player->startingPacketNumber() == 0)
                    player->setStartingPacketNumber(SInt64(passPackets)); // at the end: rewinds next time
                return;
            }
            player->setStartingPacketNumber(0);
            passFrom = numBytes;
            fromStart = true;
            rewound = true;
            continue;
        }
        rewound = false;
        numPackets += packets;
        numBytes += bytes;
        player->incrementStartingPacketNumberBy(packets);
    }
}

} // namespace

void playbackCallback(void* userData, AudioQueueRef queue, AudioQueueBufferRef buffer)
{
    auto* player = static_cast<AudioPlayer*>(userData);
    if (player->donePlayingFile())
        return;
    // No buffer (the queue could not be made) or no file (never opened, or closed
    // by stop): there is nothing to play, now or later.
    if (!buffer || !player->audioFileID()) {
        player->setDonePlayingFile(true);
        return;
    }

    UInt32 numBytes = 0;
    UInt32 numPackets = player->numPacketsToRead();
    AudioFileReadPackets(player->audioFileID(), false, &numBytes, player->packetDescriptions(),
        player->startingPacketNumber(), &numPackets, buffer->mAudioData);

    if (numPackets > 0) {
        player->incrementStartingPacketNumberBy(numPackets);
        fillWithFurtherPasses(player, buffer, numPackets, numBytes);
        buffer->mAudioDataByteSize = numBytes;
        AudioQueueEnqueueBuffer(
            queue, buffer, player->packetDescriptions() ? numPackets : 0, player->packetDescriptions());
        return;
    }
    // The end of the file. A read from the first packet that finds nothing (an empty
    // or unreadable file, or less room in a buffer than one packet needs) would
    // rewind forever: the player falls silent instead.
    if (player->startingPacketNumber() == 0) {
        player->setDonePlayingFile(true);
        return;
    }
    player->setStartingPacketNumber(0);
    playbackCallback(userData, queue, buffer);
}

void propertyListenerCallback(void*, AudioQueueRef, AudioQueuePropertyID)
{
}
