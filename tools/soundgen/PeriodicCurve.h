#pragma once

#include <cstdint>
#include <vector>

class Random;

// A smooth random curve that repeats exactly once per loop: a sum of sines, each
// with a whole number of cycles per loop, the slower ones stronger. Its value
// stays within [-1, 1]. Wind gusts, swells and the flicker of a fire follow such
// curves, so they join at the seam like everything else.
class PeriodicCurve {
public:
    PeriodicCurve(Random& random, int fewestCycles, int mostCycles);

    // position: the place in the loop, 0 at its start and 1 at its end.
    double at(double position) const;
    // The same mapped to [0, 1].
    double unit(double position) const { return 0.5 * (at(position) + 1.0); }

    // unit() for every frame of a loop of `frames` frames, starting `offset` into
    // the loop. The curve is slow, so it is computed every few frames and joined
    // by straight lines, which keeps long loops quick to make.
    std::vector<float> unitTable(std::int64_t frames, double offset = 0.0) const;

private:
    struct Partial {
        int cycles;
        double amplitude;
        double phase;
    };
    std::vector<Partial> partials_;
};
