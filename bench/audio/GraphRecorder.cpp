/*
 * Captures a sink's output through a PipeWire stream into two growing lists, one of samples and
 * one of timed pieces. The constructor reserves both lists, connects the stream and only then
 * starts the loop; after that the process callback appends to them once a cycle. No lock guards
 * the lists, so stop() has to come before they are read. Failed setup leaves m_stream null, which
 * is what started() reports.
 */
#include "GraphRecorder.h"

#include <cstring>
#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>
#include <string>

namespace {

// Four minutes of stereo, reserved at the start: the graph's thread never
// allocates.
constexpr std::size_t kReservedSeconds = 240;

} // namespace

GraphRecorder::GraphRecorder(int rate, int channels, bool passive)
    : m_rate(rate)
    , m_channels(channels)
{
    // At 44100 Hz stereo this is 240 * 88200 = 21,168,000 floats, about 85 MB. The capacities are
    // hard limits: onProcess drops what does not fit.
    samples.reserve(kReservedSeconds * std::size_t(rate * channels));
    // Room for one piece per 16 frames, 661,500 at 44100 Hz, so with larger cycles the samples run
    // out first.
    pieces.reserve(kReservedSeconds * std::size_t(rate) / 16);
    pw_init(nullptr, nullptr);
    m_loop = pw_thread_loop_new("bench-recorder", nullptr);
    if (!m_loop)
        return;
    // Larger than the largest quantum the server runs at: the graph is left at the
    // quantum the players make it run at.
    const std::string latency = "8192/" + std::to_string(rate);
    // The capture-sink property makes the stream record what the target sink plays instead of
    // looking for a source.
    pw_properties* properties = pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY,
        "Capture", PW_KEY_MEDIA_ROLE, "Production", PW_KEY_STREAM_CAPTURE_SINK, "true", PW_KEY_TARGET_OBJECT,
        "test", PW_KEY_NODE_LATENCY, latency.c_str(), PW_KEY_NODE_PASSIVE, passive ? "true" : "false",
        PW_KEY_NODE_NAME, "bench-recorder", nullptr);
    m_events.version = PW_VERSION_STREAM_EVENTS;
    m_events.state_changed = [](void* self, pw_stream_state, pw_stream_state state, const char*) {
        // Paused counts as linked because an idle graph holds the stream there until something
        // plays; waiting for streaming alone could last forever.
        if (state == PW_STREAM_STATE_PAUSED || state == PW_STREAM_STATE_STREAMING)
            static_cast<GraphRecorder*>(self)->m_linked = true;
    };
    m_events.process = onProcess;
    pw_thread_loop_lock(m_loop);
    m_stream = pw_stream_new_simple(
        pw_thread_loop_get_loop(m_loop), "bench-recorder", properties, &m_events, this);
    if (m_stream) {
        spa_audio_info_raw info {};
        info.format = SPA_AUDIO_FORMAT_F32_LE;
        info.rate = std::uint32_t(rate);
        info.channels = std::uint32_t(channels);
        info.position[0] = SPA_AUDIO_CHANNEL_FL;
        info.position[1] = SPA_AUDIO_CHANNEL_FR;
        // The format pod is built inside this array, so the array must live until
        // pw_stream_connect returns.
        std::uint8_t storage[1024];
        spa_pod_builder builder {};
        spa_pod_builder_init(&builder, storage, sizeof storage);
        const spa_pod* parameters[1] = { spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info) };
        const auto flags = pw_stream_flags(
            PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_RT_PROCESS);
        if (pw_stream_connect(m_stream, PW_DIRECTION_INPUT, PW_ID_ANY, flags, parameters, 1) < 0) {
            pw_stream_destroy(m_stream);
            m_stream = nullptr;
        }
    }
    pw_thread_loop_unlock(m_loop);
    // The loop first runs here, once m_stream is set, because onProcess uses that pointer. A
    // failure in either step is cleaned up by stop().
    if (!m_stream || pw_thread_loop_start(m_loop) < 0)
        stop();
}

GraphRecorder::~GraphRecorder()
{
    stop();
}

void GraphRecorder::stop()
{
    // A null loop means already stopped or never created, so the destructor can follow an explicit
    // stop().
    if (!m_loop)
        return;
    pw_thread_loop_lock(m_loop);
    if (m_stream)
        pw_stream_destroy(m_stream);
    m_stream = nullptr;
    // Unlocked before stopping, since pw_thread_loop_stop waits for the loop's thread, which may
    // need this lock to finish.
    pw_thread_loop_unlock(m_loop);
    pw_thread_loop_stop(m_loop);
    pw_thread_loop_destroy(m_loop);
    m_loop = nullptr;
}

// On the graph's thread, once a cycle: the cycle's frames and when it began.
void GraphRecorder::onProcess(void* self)
{
    auto* recorder = static_cast<GraphRecorder*>(self);
    pw_buffer* buffer = pw_stream_dequeue_buffer(recorder->m_stream);
    if (!buffer)
        return;
    pw_time time {};
    pw_stream_get_time_n(recorder->m_stream, &time, sizeof time);
    const spa_data& data = buffer->buffer->datas[0];
    if (data.data && data.chunk) {
        const std::size_t frameBytes = std::size_t(recorder->m_channels) * sizeof(float);
        // Offset and size are both held within the mapped block: with maxsize 4096, offset 1024
        // and size 4096, 3072 bytes remain, or 384 stereo frames.
        const std::size_t offset = std::min<std::size_t>(data.chunk->offset, data.maxsize);
        const std::size_t frames
            = std::min<std::size_t>(data.chunk->size, data.maxsize - offset) / frameBytes;
        const std::size_t room
            = (recorder->samples.capacity() - recorder->samples.size()) / std::size_t(recorder->m_channels);
        const std::size_t kept = std::min(frames, room);
        if (kept > 0 && recorder->pieces.size() < recorder->pieces.capacity()) {
            const auto* from = reinterpret_cast<const float*>(static_cast<const char*>(data.data) + offset);
            // The delay counts ticks of time.rate: 1024 ticks at 1/44100 give 23,219,954 ns. A
            // zero denominator gives 0 instead of a division by zero.
            const long long delay
                = time.rate.denom ? time.delay * 1000000000LL * time.rate.num / time.rate.denom : 0;
            // Pushed before m_frames grows, so firstFrame indexes the piece's first frame in
            // samples.
            recorder->pieces.push_back({ time.now, recorder->m_frames.load(), std::int64_t(kept), delay });
            recorder->samples.insert(
                recorder->samples.end(), from, from + kept * std::size_t(recorder->m_channels));
            recorder->m_frames += std::int64_t(kept);
        }
    }
    // Returned even when nothing was kept, or the stream would run out of buffers.
    pw_stream_queue_buffer(recorder->m_stream, buffer);
}
