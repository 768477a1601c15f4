// The sleep timer fades the looping player out: over the last min(10 s, half the
// interval), on an equal-power curve, reaching silence when the shut-off timer
// stops it at the time set. Recorded through the capture sink, paced by the clock.
#include "platform/audio/AudioOutput.h"
#include "support/AudioFixtures.h"
#include "system/screens/ScreensFixture.h"

#include <QTemporaryDir>
#include <cmath>
#include <sndfile.h>

using namespace testaudio;

namespace {

constexpr double kHalfPi = 1.5707963267948966;

class SleepFade : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        // A steady tone, so that the level of every 10 ms shows the curve.
        std::vector<double> tone(44100 * 2);
        for (std::size_t i = 0; i < 44100; ++i) {
            const double value = 0.5 * std::sin(2 * 3.141592653589793 * 441.0 * double(i) / 44100.0);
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

TEST_F(SleepFade, TheLoopFadesToSilenceWhenTheShutOffTimerIsDue)
{
    store({ .play = "1", .autoShutOff = "1", .seconds = "4", .minutes = "0" });
    const QString capture = captureDir.filePath(QStringLiteral("fade.wav"));
    audio::useCaptureSink(capture, audio::Pacing::RealTime);
    launch();
    tapRow(0);
    ASSERT_NE(root->audioPlayer(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return root->audioPlayer() == nullptr; }, 6000)) << "never stopped";
    ASSERT_TRUE(audio::waitUntilOutputIdle(5000));
    const std::vector<double> peaks = levels(readSound(capture));

    // Four seconds of interval: full level for two, then the curve over the last
    // two, silence from the time set (each 10 ms window told by its middle).
    ASSERT_GE(peaks.size(), 400u) << "the sound stopped before the time set";
    const double full = 0.5;
    for (std::size_t w = 10; w < peaks.size(); ++w) {
        const double t = (double(w) + 0.5) / 100.0;
        SCOPED_TRACE(t);
        if (t < 1.97) {
            ASSERT_NEAR(peaks[w], full, 0.01);
        } else if (t > 2.03 && t < 3.97) {
            ASSERT_NEAR(peaks[w], full * std::cos(kHalfPi * (t - 2.0) / 2.0), 0.02);
        } else if (t > 4.03) {
            ASSERT_LT(peaks[w], 0.005); // no click at the stop
        }
    }
    // The curve falls without a step: neighbouring windows differ little.
    for (std::size_t w = 1; w < peaks.size(); ++w)
        ASSERT_LT(std::abs(peaks[w] - peaks[w - 1]), 0.02) << w;
}

TEST_F(SleepFade, ATapDuringTheFadePlaysTheNextSoundAtFullLevel)
{
    store({ .play = "1", .autoShutOff = "1", .seconds = "4", .minutes = "0" });
    const QString capture = captureDir.filePath(QStringLiteral("tap.wav"));
    audio::useCaptureSink(capture, audio::Pacing::RealTime);
    launch();
    tapRow(0);
    QTest::qWait(3000); // halfway through the fade
    tapRow(0);
    QTest::qWait(500);
    ASSERT_NE(root->audioPlayer(), nullptr);
    // The shut-off timer of the first tap is due now and stops the second sound,
    // as the timers are never cancelled; until then it plays at full level.
    ASSERT_TRUE(QTest::qWaitFor([&] { return root->audioPlayer() == nullptr; }, 3000));
    ASSERT_TRUE(audio::waitUntilOutputIdle(5000));
    const std::vector<double> peaks = levels(readSound(capture));
    ASSERT_GE(peaks.size(), 380u);
    // At 3 s the first sound was at cos(pi/4) of full. The second starts within
    // the quarter of a second that the capture sink had taken ahead, at full level,
    // and stays there until the first timer stops it a second later.
    ASSERT_LT(peaks[295], 0.45);
    for (std::size_t w = 330; w < 390; ++w)
        ASSERT_NEAR(peaks[w], 0.5, 0.01) << w;
}
