#pragma once

#include "platform/audio/impl/OutputStream.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

namespace audio {

// Several queues' streams summed into one, in the format of the first: what one
// sink pulls, so that the sound server sees one stream whatever the mix. Each
// sound loops on in its own stream (its own decoder, loop and ramps); the mix
// takes what each gives into a ring of its own, and hands the sink the sum of each
// sound times its level, rounded once, so that each sample is within half a step
// of the exact sum (and a tenth of a step more at levels below 1, for the sum's
// single precision). Where the sum would go past full scale a limiter lowers the
// whole mix for a moment (see OutputMix.cpp).
//
// With one stream, until a second joins, the mix hands on what that stream gives,
// untouched (a tapped sound plays as it always did), and only keeps a copy: a sound
// that joins later is summed with it from just past what is being heard, which may
// lie up to the sink's buffer back.
//
// A change (a sound joins, changes level, or goes) is made at the next position
// the mix renders: the sink's next pull, or the position the sink rewinds to
// (Sink::rewrite), which is just past what is heard.
class OutputMix final : public OutputStream {
public:
    explicit OutputMix(std::shared_ptr<OutputStream> first);
    ~OutputMix() override;

    // Whether a stream of that format can be summed into this mix: the same rate
    // (nothing here resamples), and the same channels or one (a mono sound is
    // heard on every channel). Samples of either type are converted.
    bool canTake(const OutputFormat& format) const;
    // The stream joins the mix: its first frame is summed at the next position.
    bool add(std::shared_ptr<OutputStream> stream);
    bool mixing() const;
    // The stream's level moves to `level` over `frames` frames (equal-power, as a
    // queue's glide) from the next position.
    void setLevel(const OutputStream* stream, float level, std::size_t frames);
    // The stream ramps out over 5 ms from the next position; what it gives after
    // is taken and not heard (a start after it is heard again).
    void cut(const OutputStream* stream);
    // The stream's queue is gone and the last of its sound is rendered.
    bool heardOut(const OutputStream* stream) const;
    // The sink's last pull came up short: a sound that plays had not given its
    // frames yet (its queue was refilling), and the sink waits for more.
    bool waiting() const;

    // Sink side.
    std::size_t pull(char* out, std::size_t maxFrames) override;
    bool isPlaying() const override;
    bool isFinished() const override;
    void glideVolume(float volume, std::size_t frames, std::size_t offset) override;
    float appliedVolume() const override;
    std::size_t rewind(std::size_t frames) override;
    void postpone(std::size_t frames) override;

private:
    struct Input;

    Input* find(const OutputStream* stream);
    const Input* find(const OutputStream* stream) const;
    void applyPending(std::int64_t at);
    void take(Input& input, std::int64_t until);
    void keep(Input& input, const char* frames, std::size_t count);
    bool limits(const Input& input) const;
    bool audibleAfter(const Input& input, std::int64_t at) const;
    void prune();
    std::size_t render(char* out, std::size_t frames);
    void addInto(const Input& input, std::size_t total);

    const std::size_t m_capacity; // frames each ring holds
    const std::size_t m_historyFrames; // of those, what a rewind may reach back
    const std::size_t m_lookahead; // the limiter's, frames
    const std::size_t m_rampFrames;
    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<Input>> m_inputs;
    bool m_mixing = false;
    bool m_waiting = false;
    std::int64_t m_position = 0; // frames handed to the sink
    std::int64_t m_rewoundTo = 0; // where the last rewind went back to
    // One block and the lookahead, interleaved. In single precision: its 24 bits
    // hold the sum of eight full-scale 16-bit sounds exactly at level 1 and within
    // a tenth of a step at any levels, and twice as many samples go through the
    // processor at once.
    std::vector<float> m_sum;
    std::vector<float> m_peakGain; // per frame of m_sum
    std::vector<float> m_gains; // the limiter's gain per frame, a ring of m_capacity
    std::vector<char> m_discard;
};

} // namespace audio
