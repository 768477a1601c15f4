#include "support/AudioFixtures.h"
#include "support/Container.h"
#include "support/DesktopSession.h"
#include "system/preferences/PreferencesTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <vector>

namespace {

// The program as on X11, run natively on a headless Wayland compositor (weston) of
// the test's own, on its own runtime directory. Where weston cannot start, the
// tests say why and skip.
class WaylandProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!session.startWayland())
            GTEST_SKIP() << session.why().toStdString();
        environment = session.environment();
        // No sound server is needed: the program plays to nowhere without one.
        environment.insert(QStringLiteral("PULSE_SERVER"),
            QStringLiteral("unix:") + container.home() + QStringLiteral("/none"));
        environment.insert(QStringLiteral("PIPEWIRE_REMOTE"), QStringLiteral("none"));
    }

    QString program() const { return QCoreApplication::applicationDirPath() + QStringLiteral("/quorvale"); }

    // The interfaces the compositor offers, as weston-info lists them; empty when
    // it cannot be asked.
    QString compositorInterfaces() const
    {
        QProcess info;
        info.setProcessEnvironment(environment);
        info.start(QStringLiteral("weston-info"), QStringList());
        if (!info.waitForFinished(10000) || info.exitCode() != 0)
            return {};
        return QString::fromLocal8Bit(info.readAllStandardOutput());
    }

    testdesktop::DesktopSession session;
    TestContainer container;
    QProcessEnvironment environment;
};

// The window shows on the compositor and goes through its screens, a tapped row
// among them: every screen is photographed at its size, and the tapped sound, a
// click of 50 ms, is heard looping (the capture holds it pass after pass).
TEST_F(WaylandProgramTest, TheWindowShowsAndATappedRowLoops)
{
    // The tour taps the second row: both rows are the click.
    const QString click = container.appDir() + QStringLiteral("/Click.wav");
    for (const QString& path : { click, container.appDir() + QStringLiteral("/Click Again.wav") }) {
        ASSERT_TRUE(testaudio::writeWav(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2,
            testaudio::testSignal(44100 / 20, 2, 44100, 3)));
    }
    std::vector<std::int16_t> file;
    for (const float value : testaudio::readSound(click).samples)
        file.push_back(std::int16_t(std::lround(value * 32768.0f)));
    // Loop until stopped on.
    sqliteRun(container.databaseFile(), preferences::createTableStatement);
    sqliteRun(container.databaseFile(), "INSERT INTO pref VALUES ('1', '0', '0', '30', '5', '1', '5')");

    QTemporaryDir shots;
    const QString capture = shots.filePath(QStringLiteral("heard.wav"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.start(program(),
        { QStringLiteral("--home"), container.home(), QStringLiteral("--screenshots"), shots.path(),
            QStringLiteral("--capture"), capture, QStringLiteral("--verbose") });
    ASSERT_TRUE(run.waitForFinished(60000)) << "the program did not end";
    const QString err = QString::fromLocal8Bit(run.readAllStandardError());
    ASSERT_EQ(run.exitStatus(), QProcess::NormalExit) << err.toStdString();
    ASSERT_EQ(run.exitCode(), 0) << err.toStdString();
    for (const char* screen : { "list", "list-marked", "settings", "help" }) {
        const QImage image(shots.filePath(QString::fromLatin1(screen) + QStringLiteral(".png")));
        EXPECT_EQ(image.size(), QSize(360, 640)) << screen;
    }

    std::vector<std::int16_t> heard;
    for (const float value : testaudio::readSound(capture).samples)
        heard.push_back(std::int16_t(std::lround(value * 32768.0f)));
    const auto start = std::search(heard.begin(), heard.end(), file.begin(), file.begin() + 128);
    ASSERT_NE(start, heard.end()) << "the click was not heard in " << heard.size() / 2 << " frames";
    const std::size_t from = std::size_t(start - heard.begin());
    ASSERT_GE(heard.size() - from, 2 * file.size()) << "the click was not heard twice";
    for (std::size_t i = 0; i < 2 * file.size(); ++i)
        ASSERT_EQ(heard[from + i], file[i % file.size()]) << "pass " << i / file.size() + 1;
}

// A second start on the same container ends at once (it hands the running window
// the request to come forward) and the first keeps running. Whether the first
// window is then activated is the compositor's to decide, through xdg-activation
// where it offers it; Debian 12's weston (10.0.1) does not, so there the test
// says that it could not be seen.
TEST_F(WaylandProgramTest, ASecondStartOnTheSameContainerEndsAtOnceAndTheFirstGoesOn)
{
    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(program(), { QStringLiteral("--home"), container.home(), QStringLiteral("--verbose") });
    ASSERT_TRUE(first.waitForStarted(10000));
    QElapsedTimer shown;
    shown.start();
    while (!QFileInfo::exists(container.databaseFile()) && shown.elapsed() < 30000
        && first.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();

    QProcess second;
    second.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    second.start(program(), { QStringLiteral("--home"), container.home() });
    ASSERT_TRUE(second.waitForFinished(10000)) << "the second start did not end";
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_LT(timer.elapsed(), 5000) << "ms for the second start to end";

    QString err;
    QElapsedTimer asked;
    asked.start();
    // It answers once its event loop gets to the request, which a loaded machine
    // may put off for seconds: what is tested is that it answers, and that the
    // second start ends at once.
    while (!err.contains(QStringLiteral("asked for the window")) && asked.elapsed() < 30000) {
        first.waitForReadyRead(100);
        err += QString::fromLocal8Bit(first.readAllStandardError());
    }
    EXPECT_TRUE(err.contains(QStringLiteral("asked for the window"))) << err.toStdString();
    EXPECT_FALSE(first.waitForFinished(200));
    EXPECT_EQ(first.state(), QProcess::Running);

    const QString interfaces = compositorInterfaces();
    const char* activation = interfaces.isEmpty()
        ? "weston-info could not list the compositor's interfaces: whether the first window was activated is "
          "not known"
        : interfaces.contains(QStringLiteral("xdg_activation_v1"))
        ? "the compositor offers xdg_activation_v1, but this test has no way to read which window it "
          "activated: not checked"
        : "the compositor offers no xdg_activation_v1: no program can activate its window there, so the "
          "activation is not checked";
    RecordProperty("activation", activation);
    std::printf("[   NOTE   ] %s\n", activation);
    first.terminate();
    if (!first.waitForFinished(10000))
        first.kill();
    first.waitForFinished();
}

} // namespace
