#pragma once

#include "platform/audio/AudioTypes.h"
#include "platform/audio/impl/OutputFormat.h"

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace audio {

// The samples one queue has enqueued, on their way to its sink. The queue appends
// and steers it from its run loop's thread, and tells the sink; the sink pulls when
// it is asked for sound. Pulling applies the volume and the ramps, measures the
// levels and gives back the buffers whose samples the output now holds.
//
// A buffer's samples are copied in when it is appended, so the buffer itself is
// not needed after that. While a playing stream holds less than a quarter of a
// second ahead of its sink, each buffer is given back as soon as its samples are
// in, rather than once the sink has taken them, and once it holds less than an
// eighth, so are the buffers it kept waiting: a loop whose buffers hold a few
// frames each (one pass of a very short sound each) is refilled well ahead of the
// sink instead of a few frames at a time after the sink ran dry. A long loop's
// buffers hold more than that, so they come back once played, as they always did.
//
// A mix (OutputMix) is a stream too: it sums several queues' streams into one,
// which a sink pulls as it pulls a single queue's, so the sink-side calls are
// virtual.
class OutputStream {
public:
    using BufferTag = void*;

    // Called on the output thread, outside the stream's lock.
    struct Events {
        std::function<void(std::vector<BufferTag>)> buffersDone;
        std::function<void()> ended; // a stop has finished
    };

    explicit OutputStream(const OutputFormat& format);
    virtual ~OutputStream() = default;
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    const OutputFormat& format() const { return m_format; }

    // Queue side.
    void setEvents(Events events);
    std::vector<char> spareStorage();
    // True when the buffer is given back at once (the stream plays and holds
    // little): the queue then calls it back itself, and no event names it.
    bool append(BufferTag tag, std::vector<char> samples);
    // The sink last asked for more than the stream had: it waits to be woken.
    bool starved() const;
    void start();
    void pause();
    // Immediate: ramp out now and drop the rest. Otherwise: play out what is
    // appended, ramping out over its last milliseconds.
    void stop(bool immediate);
    // The queue is gone: no more events; what plays ramps out (or plays out).
    void detach(bool playOut);
    void setVolume(float volume);
    // Moves the volume to `volume` over `frames` frames on an equal-power curve,
    // the frames counted from the next one pulled, which is the curve's frame
    // `offset` (a sink that rewrote what it held has played the curve so far).
    virtual void glideVolume(float volume, std::size_t frames, std::size_t offset);
    virtual float appliedVolume() const;
    void setMetering(bool on);
    bool metering() const;
    // Measured when asked for, from the last frames handed over: nothing that only
    // plays pays for meters that no one reads.
    std::vector<AudioQueueLevelMeterState> levels() const;
    // A stream whose sink waits for other streams too (a sound of a mix, whose sum
    // goes only as far as the sound that has given least) holds this much ahead
    // before buffers wait to be taken, rather than a quarter of a second: enough
    // for all that the sink asks for at once, so that its queue has refilled by
    // the time the sink asks, and no pull comes up short.
    void holdAhead(std::size_t frames);

    // Sink side.
    // Takes up to maxFrames frames into out; 0 when paused, stopped or empty.
    virtual std::size_t pull(char* out, std::size_t maxFrames);
    // As pull, but nothing once a stop has begun the stream's own ramp-out, which
    // is then rampingOut(). A mix ramps a sound out itself, from where its sum is
    // heard: the stream's ramp-out begins where the mix has taken the sound to,
    // ahead of that, and heard as the sound going on it would not be the sound.
    std::size_t pullUnlessRampingOut(char* out, std::size_t maxFrames);
    bool rampingOut() const;
    virtual bool isPlaying() const; // started, not paused, not ended
    virtual bool isFinished() const; // detached and ended: the sink may go
    // The sink drops the last `frames` frames it pulled, which were not heard yet,
    // and pulls them again, as they are now (a mix whose sounds changed). Gives how
    // many of them it can give again, from the end: a queue's stream has handed its
    // buffers back, so none.
    virtual std::size_t rewind(std::size_t /*frames*/) { return 0; }
    // After a rewind whose first frames the sink could not take back in time (it
    // handed them on as they were before the rewind), what the rewind changed from
    // its point (a sound that joins, a level, a cut) begins `frames` frames later,
    // where the sink goes on from, so that none of it is lost. A queue's stream
    // never rewinds: nothing to move.
    virtual void postpone(std::size_t /*frames*/) { }

private:
    enum class State { Idle, Running, Paused, Draining, RampingOut, Ended };

    struct Chunk {
        BufferTag tag;
        std::vector<char> samples;
        std::size_t frames;
        std::size_t taken;
    };

    void giveBackWhileShort(std::vector<BufferTag>& done);
    bool comeToRest(bool immediate, std::vector<BufferTag>& done);
    std::size_t take(char* out, std::size_t maxFrames, bool rampOut);
    void applyGain(char* out, std::size_t frames, std::size_t fromEnd, std::size_t rampStep);
    void keepMetered(const char* out, std::size_t frames);
    void keepLastFrame(const char* out, std::size_t frames);
    std::size_t fadeLastFrame(char* out, std::size_t frames, std::size_t rampDone);
    void endLocked(std::vector<BufferTag>& done);

    const OutputFormat m_format;
    const std::size_t m_rampFrames;
    std::size_t m_shortFrames; // below this, buffers are given back at once
    std::size_t m_lowFrames; // below this, the buffers held are given back
    mutable std::mutex m_mutex;
    State m_state = State::Idle;
    bool m_detached = false;
    Events m_events;
    // A chunk whose buffer was given back has no tag; small such chunks next to
    // each other are one, so a loop of a frame a pass is not a chunk per frame.
    std::deque<Chunk> m_chunks;
    std::size_t m_framesQueued = 0; // not yet taken, over every chunk
    std::size_t m_tagsHeld = 0; // chunks whose buffers are not given back yet
    bool m_starved = false;
    std::vector<std::vector<char>> m_spare;
    float m_volume = 1.0f;
    float m_appliedVolume = 1.0f;
    bool m_gliding = false;
    float m_glideFrom = 1.0f;
    std::size_t m_glideStep = 0;
    std::size_t m_glideFrames = 0;
    std::size_t m_rampTaken = 0; // frames of the ramp-out already played
    // The last frame handed to the sink, as heard, while the wave is not at rest:
    // a stop that finds nothing left to fade fades this frame out instead.
    std::vector<char> m_lastFrame;
    bool m_lastFrameHeard = false;
    // Where, in the ramp-out, the frames ran out and the fade of m_lastFrame began.
    std::size_t m_tailFrom = 0;
    bool m_inTail = false;
    bool m_metering = false;
    // What the meters measure: the last 50 ms handed over, or all of the last pull
    // when it gave less. None: the meters read 0 (paused, stopped, metering off).
    std::vector<char> m_metered;
    std::size_t m_meteredFrames = 0;
};

} // namespace audio
