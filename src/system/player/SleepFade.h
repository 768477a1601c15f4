#pragma once

#include "platform/foundation/NSObject.h"

#include <optional>
#include <vector>

class AudioPlayer;
class NSTimer;

// The sleep timer's fade: the level of every player in it falls evenly to the ear,
// in about equal steps of loudness (decibels), and reaches silence exactly when the
// shut-off is due. A fade acts on a list of players, so that sounds playing
// together fall as one.
//
// The queue offers a volume and a ramp time over which a change of volume glides,
// from what is heard, on an equal-power curve: a fall along the cosine's quarter,
// a rise along the sine's, each staying between the two levels. That curve is no
// fade by itself: a fall to silence is still at -3 dB halfway. So the fade steps
// along its own curve, 3 dB (0.5 s to 10 s) at a time, and each step asks for a
// glide that moves only the one way: towards silence with the ramp time that
// passes through the next point of the curve (cos falls and never swells), or,
// coming back up, to the next point in the step's time. The level heard is
// followed from the glides asked for, since the queue tells only the level it is
// going to.
class SleepFade : public NSObject {
    Q_OBJECT

public:
    // The fade of the players from now until endsAt (on NSTimer's clock), the
    // fade's length. The players are at full level when it begins.
    SleepFade(std::vector<AudioPlayer*> players, double endsAt);

    // The player is about to go: the fade no longer touches it. A fade with no
    // player left is over.
    void letGo(AudioPlayer* player);
    bool isOver() const { return m_voices.empty(); }

    // The shut-off moved this much later: the level comes back up smoothly (at
    // 2 dB a second, from no lower than -20 dB) and the fade starts again so
    // as to end at the new time, as long as it was.
    void postpone(double seconds);

    double endsAt() const { return m_endsAt; }
    double length() const { return m_length; }

    // The curve: the gain, 1 to 0, that many seconds into a fade of that length.
    // Linear in decibels from 0 to -60 dB, the first 20 dB at 3.3 dB a second or
    // slower where the fade is long enough for that (7.5 s or more: every fade of
    // a timer of 15 s or more), then silence at the end.
    static double level(double elapsed, double length);
    // How long the step that many seconds into the fade lasts: 3 dB of the curve,
    // within 0.5 s to 10 s.
    static double stepSeconds(double elapsed, double length);

    // The ramp time and volume that take a level heard now (from) to `to` in
    // `seconds`, moving only the one way there (see above).
    struct Order {
        double rampTime;
        double volume;
    };
    static Order order(double from, double to, double seconds);

private:
    struct Glide {
        double start = 0;
        double from = 1;
        double to = 1;
        double duration = 0;
        double heard(double now) const;
    };
    struct Voice {
        AudioPlayer* player;
        Glide glide;
    };

    void step(NSTimer* timer);
    void stepIfCurrent(NSTimer* timer);
    void scheduleStep(double seconds);
    double planned(double date) const;
    double wanted(double date) const;
    void ask(Voice& voice, double now, double rampTime, double volume);

    std::vector<Voice> m_voices;
    double m_endsAt;
    double m_length;
    // Coming back up after a postponement: from when, and from what level (dB).
    std::optional<std::pair<double, double>> m_rise;
    bool m_holding = false; // at full level, set exactly, until the fade begins
    quint64 m_steps = 0; // only the step scheduled last runs
};
