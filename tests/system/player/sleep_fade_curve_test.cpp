// The sleep fade's orders to a real queue, heard as the queue says a glide is heard:
// from the level heard when it is asked, on an equal-power curve (a fall along the
// cosine's quarter, a rise along the sine's), over its ramp time (what the sound
// server plays, as it rewrites what it holds). On the manual clock, so that fades
// of minutes and of an hour run at once; the orders are read back from the queue as
// they change.
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioQueue.h"
#include "platform/foundation/Timer.h"
#include "platform/foundation/URL.h"
#include "support/AudioFixtures.h"
#include "support/Container.h"
#include "system/player/AudioPlayer.h"
#include "system/player/SleepFade.h"

#include <QCoreApplication>
#include <cmath>
#include <gtest/gtest.h>
#include <sndfile.h>

namespace {

constexpr double kHalfPi = 1.5707963267948966;

struct Order {
    double at;
    double rampTime;
    double volume;
};

// The level heard at each moment, from the orders, as the queue glides.
class Heard {
public:
    explicit Heard(std::vector<Order> orders)
        : m_orders(std::move(orders))
    {
    }
    double at(double t)
    {
        while (m_next < m_orders.size() && m_orders[m_next].at <= t) {
            const Order& o = m_orders[m_next++];
            m_from = level(o.at);
            m_start = o.at;
            m_ramp = o.rampTime;
            m_to = o.volume;
        }
        return level(t);
    }

private:
    double level(double t) const
    {
        if (m_ramp <= 0 || t - m_start >= m_ramp)
            return m_to;
        const double x = (t - m_start) / m_ramp;
        if (m_to < m_from)
            return m_to + (m_from - m_to) * std::cos(x * kHalfPi);
        return m_from + (m_to - m_from) * std::sin(x * kHalfPi);
    }

    std::vector<Order> m_orders;
    std::size_t m_next = 0;
    double m_from = 1, m_to = 1, m_start = 0, m_ramp = 0;
};

double decibels(double gain)
{
    return 20 * std::log10(std::max(gain, 1e-12));
}

class SleepFadeCurve : public ::testing::Test {
protected:
    void SetUp() override
    {
        audio::useNullSink(audio::Pacing::Unpaced);
        NSTimer::useManualClockForTesting();
        const QString path = container.appDir() + QStringLiteral("/Tone.wav");
        ASSERT_TRUE(testaudio::writeWav(
            path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testaudio::testSignal(44100, 2, 44100)));
        player = std::make_unique<AudioPlayer>();
        ASSERT_NE(player->initWithURL(NSURL::fileURLWithPath(path).get()), nullptr);
        player->play();
    }
    void TearDown() override
    {
        fade.reset();
        player->stop();
        player.reset();
        NSTimer::useRealClockForTesting();
    }

    // Runs the clock on by `seconds` in steps of `dt`, noting each order given.
    void run(double seconds, double dt)
    {
        for (double t = 0; t < seconds; t += dt) {
            NSTimer::advanceClockForTesting(dt);
            QCoreApplication::processEvents();
            note();
        }
    }
    // An order sets both parameters; the ramp time is set to a mark after each look,
    // so that an order like the one before is seen too. The mark changes nothing
    // heard: a ramp time only shapes the next change of volume.
    void note()
    {
        constexpr Float32 mark = 12345;
        Float32 volume = 0, ramp = 0;
        AudioQueueGetParameter(player->queueObject(), kAudioQueueParam_Volume, &volume);
        AudioQueueGetParameter(player->queueObject(), kAudioQueueParam_VolumeRampTime, &ramp);
        if (ramp != mark)
            orders.push_back({ NSTimer::currentDate(), ramp, volume });
        AudioQueueSetParameter(player->queueObject(), kAudioQueueParam_VolumeRampTime, mark);
    }

    TestContainer container;
    std::unique_ptr<AudioPlayer> player;
    std::unique_ptr<SleepFade> fade;
    std::vector<Order> orders;
};

} // namespace

// Fades of every length the settings offer, up to an hour's whole timer: the level
// heard follows the curve within 1.5 dB down to -40 dB, never swells,
// falls 1 dB or less in any 100 ms while within 20 dB of full, and is silent at
// the time set.
TEST_F(SleepFadeCurve, EveryLengthFollowsTheCurveEvenlyToSilence)
{
    for (const double length : { 10.0, 60.0, 300.0, 900.0, 3600.0 }) {
        SCOPED_TRACE(length);
        const double begins = NSTimer::currentDate();
        fade = std::make_unique<SleepFade>(std::vector<AudioPlayer*> { player.get() }, begins + length);
        note();
        run(length + 1, length <= 60 ? 0.05 : 0.25);
        // Orders arrive seldom: a long fade wakes the program every 10 s at most.
        EXPECT_LE(double(orders.size()), length / 0.5 + 3);
        if (length >= 900) {
            EXPECT_LE(double(orders.size()), length / 10 + 60);
        }
        Heard heard(orders);
        orders.clear();
        double previous = 1;
        std::vector<double> db;
        for (double t = begins; t <= begins + length + 0.5; t += 0.01) {
            const double level = heard.at(t);
            const double curve = SleepFade::level(t - begins, length);
            ASSERT_LE(level, previous + 1e-6) << t - begins;
            if (curve > 0.01) { // down to -40 dB; below it the last step goes to silence
                ASSERT_NEAR(decibels(level), decibels(curve), 1.5) << t - begins;
            }
            previous = level;
            db.push_back(decibels(level));
        }
        for (std::size_t i = 0; i + 10 < db.size() && db[i] > -20; ++i)
            ASSERT_LE(db[i] - db[i + 10], 1.0) << double(i) / 100;
        EXPECT_LT(heard.at(begins + length), 1e-6); // -120 dB: silence, to the rounding of a float
        fade.reset();
        AudioQueueSetParameter(player->queueObject(), kAudioQueueParam_VolumeRampTime, 0);
        AudioQueueSetParameter(player->queueObject(), kAudioQueueParam_Volume, 1);
        note(); // back at full for the next length
    }
}

// "+5 min" halfway through a fade of a minute: the level comes back up smoothly
// (never by more than a decibel in 10 ms) without ever going above full, stays
// there, and fades again to silence at the new time, as long as before.
TEST_F(SleepFadeCurve, PostponedItComesBackUpWithoutSwellingAndFadesAgainInTime)
{
    const double begins = NSTimer::currentDate();
    fade = std::make_unique<SleepFade>(std::vector<AudioPlayer*> { player.get() }, begins + 60);
    note();
    run(30, 0.05);
    fade->postpone(300);
    note();
    run(335, 0.05);
    Heard heard(orders);
    double highest = 0;
    double previous = 1;
    for (double t = begins; t < begins + 360; t += 0.01) {
        const double level = heard.at(t);
        highest = std::max(highest, level);
        if (t > begins + 30 && t < begins + 60) {
            ASSERT_LT(std::abs(decibels(level) - decibels(previous)), 1.0) << t - begins;
        }
        previous = level;
        if (t > begins + 60 && t < begins + 300) {
            ASSERT_NEAR(level, 1.0, 1e-3) << t - begins; // back up well before the time first set
        }
    }
    EXPECT_LE(highest, 1.0 + 1e-6);
    EXPECT_LT(decibels(heard.at(begins + 330)), -20); // fading again, from 300 s
    EXPECT_LT(heard.at(begins + 360), 1e-6);
}
