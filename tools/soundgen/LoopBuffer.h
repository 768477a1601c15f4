#pragma once

#include <cstdint>
#include <vector>

// The samples of one sound, thought of as a circle: frame N is frame 0 again.
// Everything that is added at a position wraps around the end, so an event that
// begins near the end of the loop finishes at its start and the join is
// seamless by construction.
class LoopBuffer {
public:
    LoopBuffer(int rate, int channels, double seconds);

    int rate() const { return rate_; }
    int channels() const { return static_cast<int>(channels_.size()); }
    std::int64_t frames() const { return frames_; }
    double seconds() const { return static_cast<double>(frames_) / rate_; }

    std::vector<float>& channel(int c) { return channels_[c]; }
    const std::vector<float>& channel(int c) const { return channels_[c]; }

    std::int64_t wrap(std::int64_t frame) const
    {
        const std::int64_t r = frame % frames_;
        return r < 0 ? r + frames_ : r;
    }
    std::int64_t frameAt(double seconds) const { return wrap(static_cast<std::int64_t>(seconds * rate_)); }

    void add(int c, std::int64_t frame, double value)
    {
        channels_[c][wrap(frame)] += static_cast<float>(value);
    }

    // Equal-power placement: pan -1 is left, 0 the middle, +1 right. A mono
    // buffer takes the value as it is.
    void addPanned(std::int64_t frame, double value, double pan);
    double gainFor(int c, double pan) const;

    // Adds another buffer of the same shape, times a gain.
    void mix(const LoopBuffer& other, double gain);

    float peak() const;
    double rms() const;
    void scale(double gain);

private:
    int rate_;
    std::int64_t frames_;
    std::vector<std::vector<float>> channels_;
};
