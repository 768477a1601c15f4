// The computer is kept awake while a sound is heard, and only then: the program's
// suspend inhibitor against a stand-in portal on a private session bus, taken when
// the looping player or the media player plays, and released within a second of
// Stop/Pause, of the shut-off ending the sound, and of the media player's sound
// ending; the settings switch turns it off.
#include "ScreensFixture.h"
#include "platform/audio/AudioOutput.h"
#include "platform/desktop/SuspendInhibitor.h"
#include "platform/media/AVController.h"
#include "platform/media/MPAVController.h"
#include "platform/ui/UISwitch.h"
#include "support/AudioFixtures.h"
#include "support/SessionBus.h"
#include "support/StandInPortal.h"

#include <QDBusConnection>
#include <sndfile.h>

namespace {

class KeepAwakeTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        audio::useNullSink(audio::Pacing::RealTime);
        ASSERT_TRUE(bus.start());
        const QString service = QStringLiteral("portal%1").arg(++connections);
        const QString client = QStringLiteral("program%1").arg(connections);
        names = { service, client };
        QDBusConnection portalBus = QDBusConnection::connectToBus(bus.address(), service);
        ASSERT_TRUE(portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        portal = std::make_unique<testbus::StandInPortal>(portalBus);
        portalBus.registerObject(
            QStringLiteral("/org/freedesktop/portal/desktop"), portal.get(), QDBusConnection::ExportAllSlots);
        desktop::SuspendInhibitor::shared().useBusesForTesting(
            QDBusConnection::connectToBus(bus.address(), client), std::nullopt);
        for (const char* name : { "Rain.wav", "Wind.wav" }) {
            ASSERT_TRUE(testaudio::writeWav(container.appDir() + u'/' + QString::fromUtf8(name),
                SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testaudio::testSignal(44100, 2, 44100)));
        }
    }
    void TearDown() override
    {
        ScreensTest::TearDown();
        MPAVController::sharedInstance()->avController()->pause();
        desktop::SuspendInhibitor::shared().useBusesForTesting(std::nullopt, std::nullopt);
        portal.reset();
        for (const QString& name : names)
            QDBusConnection::disconnectFromBus(name);
        audio::useServerSink();
    }

    bool heldWithin(int ms) const
    {
        return QTest::qWaitFor([&] { return portal->held() == 1; }, ms);
    }
    bool releasedWithin(int ms) const
    {
        return QTest::qWaitFor([&] { return portal->held() == 0; }, ms);
    }

    testbus::PrivateSessionBus bus;
    std::unique_ptr<testbus::StandInPortal> portal;
    QStringList names;
    static inline int connections = 0;
};

} // namespace

TEST_F(KeepAwakeTest, HeldWhileTheLoopPlaysAndReleasedByStopPause)
{
    store({ .play = "1" });
    launch();
    EXPECT_FALSE(heldWithin(200)); // nothing plays yet
    tapRow(0);
    ASSERT_TRUE(heldWithin(3000));
    EXPECT_EQ(portal->inhibitions.last().flags, 4u); // suspend, never idle
    tapRow(1); // another sound: still one hold, never let go in between
    QTest::qWait(300);
    EXPECT_EQ(portal->inhibitions.size(), 1);
    EXPECT_EQ(portal->held(), 1);
    click(find<UIBarButtonItem>("btnStop"));
    EXPECT_TRUE(releasedWithin(1000));
    click(find<UIBarButtonItem>("btnStop")); // plays again
    EXPECT_TRUE(heldWithin(3000));
}

TEST_F(KeepAwakeTest, ReleasedWhenTheShutOffEndsTheSound)
{
    store({ .play = "1", .autoShutOff = "1", .seconds = "2", .minutes = "0" });
    launch();
    tapRow(0);
    ASSERT_TRUE(heldWithin(1500));
    ASSERT_TRUE(QTest::qWaitFor([&] { return root->audioPlayer() == nullptr; }, 4000));
    EXPECT_TRUE(releasedWithin(1000));
}

TEST_F(KeepAwakeTest, HeldWhileTheMediaPlayerPlaysAndReleasedWhenItsSoundEnds)
{
    store({ .play = "0" });
    launch();
    tapRow(0); // a sound of one second, played once
    ASSERT_TRUE(heldWithin(3000));
    AVController* controller = MPAVController::sharedInstance()->avController();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller->isPlaying(); }, 10000));
    EXPECT_TRUE(releasedWithin(1000));
}

TEST_F(KeepAwakeTest, TheSwitchOffLetsTheComputerSuspend)
{
    store({ .play = "1" });
    launch();
    tapRow(0);
    ASSERT_TRUE(heldWithin(3000));
    SettingsViewController* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    UISwitch* keepAwake = find<UISwitch>("swtKeepAwake");
    EXPECT_TRUE(keepAwake->isOn()); // on by default
    click(keepAwake);
    EXPECT_TRUE(releasedWithin(1000)); // at once, while the sound goes on
    goBack();
    ASSERT_NE(root->audioPlayer(), nullptr);
    tapRow(1);
    EXPECT_FALSE(heldWithin(500));

    // Stored: a new start keeps it off.
    application.reset();
    settle();
    launch();
    tapRow(0);
    EXPECT_FALSE(heldWithin(500));
    openSettings();
    EXPECT_FALSE(find<UISwitch>("swtKeepAwake")->isOn());
    click(find<UISwitch>("swtKeepAwake"));
    EXPECT_TRUE(heldWithin(3000)); // on again while the sound plays
}
