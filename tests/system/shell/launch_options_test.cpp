/*
 * Checks how command line arguments become LaunchOptions and when a display counts as available.
 * Parsing does not end the process: it reports through exitStatus, which stays empty when the
 * program should go on, and through a message with an error flag. That lets each test call the
 * parser directly and look at the result. The display test changes the environment of the whole
 * test process and puts it back at the end.
 */
#include "platform/foundation/LaunchOptions.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

foundation::LaunchOptions parse(QStringList arguments)
{
    // The parser expects the program name first, as in argv, so the tests pass only what follows
    // it.
    arguments.prepend(QStringLiteral("quorvale"));
    return foundation::parseLaunchOptions(arguments);
}

TEST(LaunchOptionsTest, HomeCaptureAndVerboseAreTakenAsAbsolutePaths)
{
    const foundation::LaunchOptions options = parse({ QStringLiteral("--home"), QStringLiteral("sounds/home"),
        QStringLiteral("--capture=out.wav"), QStringLiteral("--verbose") });
    EXPECT_FALSE(options.exitStatus.has_value());
    // Relative paths are resolved against the current directory of the process.
    EXPECT_EQ(options.home, QDir::current().absoluteFilePath(QStringLiteral("sounds/home")));
    EXPECT_EQ(options.capture, QDir::current().absoluteFilePath(QStringLiteral("out.wav")));
    EXPECT_TRUE(options.verbose);
    EXPECT_FALSE(parse({}).home.has_value()); // the default container is the file system's to decide
    EXPECT_FALSE(parse({}).verbose);
}

TEST(LaunchOptionsTest, QtsOwnOptionsPassAndMistakesEndTheProgramWithStatusTwo)
{
    // The value after -platform must be consumed with it: a stray word such as "extra" below ends
    // with status 2.
    EXPECT_FALSE(parse({ QStringLiteral("-platform"), QStringLiteral("offscreen") }).exitStatus.has_value());
    EXPECT_FALSE(parse({ QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-reverse") })
                     .exitStatus.has_value());
    // An unknown option, a stray argument and an option without its value.
    for (const QStringList& wrong : { QStringList { QStringLiteral("--bogus") },
             QStringList { QStringLiteral("extra") }, QStringList { QStringLiteral("--home") } }) {
        const foundation::LaunchOptions options = parse(wrong);
        // An empty optional is unequal to 2, so a mistake that is let through fails here as well.
        EXPECT_EQ(options.exitStatus, 2) << wrong.join(u' ').toStdString();
        EXPECT_TRUE(options.messageIsError);
    }
}

TEST(LaunchOptionsTest, ScreenshotsAreHiddenAndTakeAWindowSize)
{
    const foundation::LaunchOptions options = parse({ QStringLiteral("--screenshots"),
        QStringLiteral("/tmp/shots"), QStringLiteral("--screenshot-size=1024x720") });
    EXPECT_EQ(options.screenshots, QStringLiteral("/tmp/shots"));
    EXPECT_EQ(options.screenshotSize, QSize(1024, 720));
    // A size that cannot be read falls back to 360 by 640.
    EXPECT_EQ(parse({ QStringLiteral("--screenshot-size=wide") }).screenshotSize, QSize(360, 640));
    EXPECT_FALSE(parse({ QStringLiteral("--help") }).message.contains(QStringLiteral("screenshot")));
}

TEST(LaunchOptionsTest, TheAppearanceIsLightDarkOrAutoAndFollowsTheDesktopByDefault)
{
    EXPECT_EQ(parse({}).appearance, QStringLiteral("auto"));
    for (const char* choice : { "light", "dark", "auto" }) {
        const foundation::LaunchOptions options
            = parse({ QStringLiteral("--appearance"), QString::fromLatin1(choice) });
        EXPECT_FALSE(options.exitStatus.has_value()) << choice;
        EXPECT_EQ(options.appearance, QString::fromLatin1(choice));
    }
    // An unknown word, a wrong case and a missing value: the choices are case-sensitive.
    for (const char* wrong : { "--appearance=purple", "--appearance=Dark", "--appearance" }) {
        const foundation::LaunchOptions options = parse({ QString::fromLatin1(wrong) });
        EXPECT_EQ(options.exitStatus, 2) << wrong;
        EXPECT_TRUE(options.messageIsError) << wrong;
    }
    EXPECT_TRUE(parse({ QStringLiteral("--help") }).message.contains(QStringLiteral("--appearance")));
}

TEST(LaunchOptionsTest, ADisplayIsThereWithAnyOfItsVariablesOrThePlatformOption)
{
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing, which the restoring loop tells apart.
    const QByteArray saved[] = { qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM") };
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("QT_QPA_PLATFORM");
    EXPECT_FALSE(foundation::displayAvailable({ QStringLiteral("quorvale") }));
    EXPECT_TRUE(foundation::displayAvailable(
        { QStringLiteral("quorvale"), QStringLiteral("-platform"), QStringLiteral("offscreen") }));
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    EXPECT_TRUE(foundation::displayAvailable({ QStringLiteral("quorvale") }));
    // Cleared before DISPLAY is set, so that each variable is tried alone.
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", ":0");
    EXPECT_TRUE(foundation::displayAvailable({ QStringLiteral("quorvale") }));
    qunsetenv("DISPLAY");
    // Same order as in saved, since the loop pairs them by index.
    const char* names[] = { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" };
    for (int i = 0; i < 3; ++i) {
        if (!saved[i].isNull())
            qputenv(names[i], saved[i]);
    }
}

} // namespace
