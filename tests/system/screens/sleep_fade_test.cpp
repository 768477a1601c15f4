// The sleep timer fades the looping player out over the length chosen in the
// settings, evenly to the ear (about equal decibel steps), reaching silence when the
// shut-off timer stops it at the time set; "+5 min" during the fade brings the level
// back up smoothly. Recorded through the capture sink, paced by the clock, with
// short timers: a fade is never longer than its timer, so each choice is heard.
#include "platform/audio/AudioOutput.h"
#include "support/AudioFixtures.h"
#include "support/SchedulingProbe.h"
#include "system/player/SleepFade.h"
#include "system/preferences/NightSettings.h"
#include "system/screens/ScreensFixture.h"

#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <sndfile.h>

using namespace testaudio;

namespace {

constexpr double kFull = 0.5;

double decibels(double peak)
{
    return 20 * std::log10(std::max(peak, 1e-9) / kFull);
}

class SleepFadeSound : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        // A steady tone, so that the level of every 10 ms shows the curve.
        std::vector<double> tone(44100 * 2);
        for (std::size_t i = 0; i < 44100; ++i) {
            const double value = kFull * std::sin(2 * 3.141592653589793 * 441.0 * double(i) / 44100.0);
            tone[2 * i] = tone[2 * i + 1] = value;
        }
        ASSERT_TRUE(writeWav(container.appDir() + QStringLiteral("/Tone.wav"),
            SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, tone));
    }
    void TearDown() override
    {
        audio::useNullSink(audio::Pacing::Unpaced);
        ScreensTest::TearDown();
    }

    // The fade chosen, stored as the settings screen stores it, before the start.
    void chooseFade(preferences::FadeOut fadeOut)
    {
        preferences::storeFadeOut(container.databaseFile(), fadeOut);
    }

    // The peak of the first channel over each 10 ms of the capture.
    static std::vector<double> levels(const Sound& sound)
    {
        std::vector<double> peaks;
        for (std::size_t from = 0; from + 441 <= sound.frames(); from += 441) {
            double peak = 0;
            for (std::size_t i = from; i < from + 441; ++i)
                peak = std::max(peak, double(std::abs(sound.samples[2 * i])));
            peaks.push_back(peak);
        }
        return peaks;
    }

    QTemporaryDir captureDir;
};

} // namespace

// Each choice of the settings screen, under an 8 s timer: "10 seconds" is half the
// timer (4 s), every longer one is the whole timer. The level follows the curve and
// is silent at the time set; where the fade is long enough for it (8 s here), it
// falls no faster than 1 dB per 100 ms while within 20 dB of full.
TEST_F(SleepFadeSound, EachFadeLengthFollowsTheCurveToSilenceAtTheTimeSet)
{
    struct Case {
        preferences::FadeOut fadeOut;
        double length;
    };
    const Case cases[] = {
        { preferences::FadeOut::TenSeconds, 4 },
        { preferences::FadeOut::OneMinute, 8 },
        { preferences::FadeOut::FiveMinutes, 8 },
        { preferences::FadeOut::FifteenMinutes, 8 },
        { preferences::FadeOut::WholeTimer, 8 },
    };
    constexpr double interval = 8;
    store({ .play = "1", .autoShutOff = "1", .seconds = "8", .minutes = "0" });
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.fadeOut));
        chooseFade(c.fadeOut);
        const QString capture = captureDir.filePath(QStringLiteral("fade%1.wav").arg(int(c.fadeOut)));
        audio::useCaptureSink(capture, audio::Pacing::RealTime);
        launch();
        const SchedulingProbe probe;
        tapRow(0);
        const SchedulingProbe::Clock::time_point tapped = SchedulingProbe::Clock::now();
        ASSERT_NE(root->audioPlayer(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return root->audioPlayer() == nullptr; }, 11000))
            << "never stopped";
        ASSERT_TRUE(audio::waitUntilOutputIdle(5000));
        const std::vector<double> peaks = levels(readSound(capture));
        application.reset();
        settle();

        ASSERT_GE(peaks.size(), std::size_t(interval * 100) - 3) << "the sound stopped before the time set";
        const double begins = interval - c.length;
        auto timeOf = [](std::size_t w) { return (double(w) + 0.5) / 100.0; }; // a window's middle
        auto firstBelow = [&](double db) {
            for (std::size_t w = 0; w < peaks.size(); ++w) {
                if (decibels(peaks[w]) < db)
                    return timeOf(w);
            }
            return -1.0;
        };
        const auto wallClockAt = [&](double seconds) {
            return tapped
                + std::chrono::duration_cast<SchedulingProbe::Clock::duration>(
                    std::chrono::duration<double>(std::max(0.0, seconds)));
        };
        // A fade that a busy machine begins late is heard that much later along
        // its curve: what the machine held back a thread of the test's own around
        // the fade's start is allowed for that (measured, not assumed: on a quiet
        // machine it is nothing).
        const double lateStart
            = probe.heldBackMilliseconds(wallClockAt(begins - 0.25), wallClockAt(begins + 0.1)) / 1000;
        for (std::size_t w = 10; w < peaks.size(); ++w) {
            const double t = timeOf(w);
            SCOPED_TRACE(t);
            if (t < begins - 0.03) {
                ASSERT_NEAR(peaks[w], kFull, 0.01);
            } else if (t > begins && t < interval) {
                // While heard clearly, never louder than the curve (each glide
                // begins flat, so up to a decibel and a half above its straight
                // line); and never swelling.
                const double curve
                    = decibels(kFull * SleepFade::level(std::max(0.0, t - begins - lateStart), c.length));
                if (curve > -20) {
                    ASSERT_LT(decibels(peaks[w]), curve + 1.5)
                        << "the machine held back " << lateStart * 1000 << " ms around the fade's start";
                }
                ASSERT_LT(decibels(peaks[w]), decibels(peaks[w - 1]) + 0.1);
            } else if (t > interval + 0.03) {
                ASSERT_LT(peaks[w], 0.0005); // silent from the time set, no click at the stop
            }
        }
        // It does not stay loud: halfway through it is more than 10 dB down (an
        // equal-power glide would still be at -3 dB). In the last twentieth of the
        // fade (the curve at -50 dB) it is 40 dB down or more: silent to a sleeper.
        EXPECT_LT(decibels(peaks[std::size_t((begins + c.length / 2) * 100)]), -10);
        EXPECT_LT(decibels(peaks[std::size_t((interval - c.length / 20) * 100)]), -40);
        // And it falls evenly: the first and the second 10 dB take about as long,
        // where each step is long against the quarter of a second that the capture
        // sink plays the last glide on past its point. Each step's glide passes
        // its point where it is steepest; in a fade of 4 s the steps last half a
        // second, twice the sink's period, so when the steps fall just after the
        // sink's wakes (a matter of phase, which a busy machine shifts), every one
        // of them is heard on for most of a quarter of a second, and the second
        // 10 dB took 0.6 s, not 1.6 s. Through the sound server, which takes back
        // what it holds, short fades fall evenly too (sleep_fade_curve_test).
        if (c.length >= 7.5) {
            const double at10 = firstBelow(-10) - begins;
            const double at20 = firstBelow(-20) - begins;
            EXPECT_GT(at10, 0.3 * at20);
            EXPECT_LT(at10, 0.7 * at20);
        }
        // Over every 100 ms while within 20 dB of full, the level falls by little
        // more than 1 dB, where the fade is long enough for that. Through the sound
        // server, which takes back what it holds, the curve asked for is heard and
        // falls 1 dB at most (the orders are checked against the queue's curve in
        // sleep_fade_curve_test); the capture sink, like a device buffer, plays the
        // last glide on for up to a quarter of a second past its point, where it is
        // steepest, so a third of a decibel more is allowed here. A step that a busy
        // machine runs late is heard on along its glide, which steepens as it goes,
        // by as much more as the lateness is of the step: what the machine held
        // back a thread of the test's own around then is allowed for that (measured,
        // not assumed: on a quiet machine it is nothing).
        for (std::size_t w = 10; c.length >= 7.5 && w + 10 < peaks.size(); ++w) {
            if (decibels(peaks[w]) < -20)
                break;
            const double t = timeOf(w);
            const double step = SleepFade::stepSeconds(t - begins, c.length);
            const double heldBack
                = probe.heldBackMilliseconds(wallClockAt(t - step - 0.25), wallClockAt(t + 0.1)) / 1000;
            ASSERT_LT(decibels(peaks[w]) - decibels(peaks[w + 10]), 1.3 + heldBack / step)
                << w << ", the machine held back " << heldBack * 1000 << " ms";
        }
    }
}

// A tap during the fade ends it: the next sound plays at full level until the
// first tap's shut-off timer, which is never cancelled, stops it.
TEST_F(SleepFadeSound, ATapDuringTheFadePlaysTheNextSoundAtFullLevel)
{
    store({ .play = "1", .autoShutOff = "1", .seconds = "4", .minutes = "0" });
    const QString capture = captureDir.filePath(QStringLiteral("tap.wav"));
    audio::useCaptureSink(capture, audio::Pacing::RealTime);
    launch();
    tapRow(0);
    QTest::qWait(3000); // halfway through the fade ("10 seconds": half the 4 s timer)
    ASSERT_NE(root->sleepFade(), nullptr);
    // Where the second tap falls in what is heard: the capture holds everything
    // the sink has taken so far, so the second sound begins after it. Found from
    // the capture rather than from the clock, since a loaded machine may tap late.
    const std::size_t tapWindow = std::size_t(audio::capturedFrames() / 441);
    tapRow(0);
    EXPECT_EQ(root->sleepFade(), nullptr);
    QTest::qWait(500);
    ASSERT_NE(root->audioPlayer(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return root->audioPlayer() == nullptr; }, 3000));
    ASSERT_TRUE(audio::waitUntilOutputIdle(5000));
    const std::vector<double> peaks = levels(readSound(capture));
    // The first sound was at least 20 dB down by the time of the second tap. The
    // second starts within the quarter of a second that the capture sink takes
    // ahead, at full level, and stays there until the first timer, 4 s after the
    // first tap, stops it (its own fade, due 2 s after the second tap, never begins).
    ASSERT_GE(tapWindow, 250u);
    ASSERT_LT(peaks[tapWindow - 5], 0.2);
    std::size_t end = peaks.size();
    while (end > 0 && peaks[end - 1] < 0.01)
        --end;
    ASSERT_GE(end, tapWindow + 60) << "the second sound played for less than 0.6 s";
    for (std::size_t w = tapWindow + 30; w + 5 < end; ++w)
        ASSERT_NEAR(peaks[w], kFull, 0.01) << w << ", the tap at " << tapWindow;
}

// "+5 min" during the fade: the level comes back up to full without a jump (no
// more than 1.2 dB between neighbouring 10 ms windows, on the way up as on the way
// down) within 9 s and stays there, and the label shows the five minutes more.
TEST_F(SleepFadeSound, FiveMoreMinutesDuringTheFadeBringsTheLevelBackUpSmoothly)
{
    store({ .play = "1", .autoShutOff = "1", .seconds = "8", .minutes = "0" });
    chooseFade(preferences::FadeOut::WholeTimer);
    const QString capture = captureDir.filePath(QStringLiteral("more.wav"));
    audio::useCaptureSink(capture, audio::Pacing::RealTime);
    launch();
    tapRow(0);
    QTest::qWait(4000); // about 30 dB down the curve
    UIBarButtonItem* more = find<UIBarButtonItem>("btnMoreTime");
    // Where the press falls in what is heard: found from the capture rather than
    // from the clock, since a loaded machine may press late.
    const std::size_t pressWindow = std::size_t(audio::capturedFrames() / 441);
    click(more);
    UILabel* label = find<UILabel>("lblStopsIn");
    EXPECT_TRUE(
        label->text() == QStringLiteral("Stops in 5:04") || label->text() == QStringLiteral("Stops in 5:05"))
        << label->text().toStdString();
    QTest::qWait(10000); // well past the time first set
    ASSERT_NE(root->audioPlayer(), nullptr) << "the first time set still stopped the sound";
    click(find<UIBarButtonItem>("btnStop"));
    ASSERT_TRUE(audio::waitUntilOutputIdle(5000));
    const std::vector<double> peaks = levels(readSound(capture));
    ASSERT_GE(pressWindow, 30u);
    ASSERT_GE(peaks.size(), pressWindow + 990);
    EXPECT_LT(decibels(peaks[pressWindow - 30]), -12); // it had faded
    // Up within 9 s of the press, and full from then on to the stop.
    const std::size_t up = pressWindow + 900;
    for (std::size_t w = up; w < peaks.size() - 10; ++w)
        ASSERT_NEAR(peaks[w], kFull, 0.01) << w << ", the press at " << pressWindow;
    for (std::size_t w = 11; w < up; ++w)
        ASSERT_LT(std::abs(decibels(peaks[w]) - decibels(peaks[w - 1])), 1.2) << w;
}
