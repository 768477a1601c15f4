#include "platform/audio/AudioOutput.h"
#include "platform/desktop/DesktopAppearance.h"
#include "platform/desktop/MediaKeys.h"
#include "platform/foundation/Container.h"
#include "platform/foundation/Diagnostic.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/LaunchOptions.h"
#include "platform/foundation/SingleInstance.h"
#include "platform/media/MediaBackend.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/ScreenCapture.h"
#include "platform/ui/UIApplication.h"
#include "system/screens/RootViewController.h"
#include "system/shell/ZorvikAppDelegate.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

void print(const QString& text, bool error)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fputs(bytes.constData(), error ? stderr : stdout);
}

// The photographs for the documentation: each screen as a user reaches it.
void photographScreensAndQuit(const QString& directory, QSize size)
{
    const bool complete = ui::captureScreens(directory, size,
        {
            { QStringLiteral("list"), QString() },
            { QStringLiteral("list-marked"), QStringLiteral("row:1") },
            { QStringLiteral("settings"), QStringLiteral("btnSettings") },
            { QStringLiteral("settings-timer"), QStringLiteral("swtAutoShutOff") },
            { QStringLiteral("help"), QStringLiteral("btnHelp") },
            { QStringLiteral("about"), QStringLiteral("btnAbout") },
            { QString(), QStringLiteral("Ok") },
        });
    QCoreApplication::exit(complete ? 0 : 1);
}

// A later start on this container asked for the window: bring it to the front.
void showWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const foundation::LaunchOptions options = foundation::parseLaunchOptions(arguments);
    if (options.exitStatus) {
        print(options.message, options.messageIsError);
        return *options.exitStatus;
    }
    foundation::setVerbose(options.verbose);
    if (!foundation::displayAvailable(arguments)) {
        print(foundation::noDisplayMessage(), true);
        return 1;
    }
    media::prepareBackend();
    if (options.home)
        foundation::setHomeDirectory(*options.home);
    // One program per container: a later start shows the running window and ends.
    foundation::SingleInstance instance(foundation::NSHomeDirectory());
    if (instance.anotherIsRunning())
        return 0;

    // The toolkit's scope for everything that follows, as the application loop's.
    QApplication application(argc, argv);
    instance.onRaiseRequest(showWindows);
    desktop::startAppearance(options.appearance);
    if (options.capture)
        audio::useCaptureSink(*options.capture);
    foundation::provisionContainer(foundation::NSHomeDirectory(), foundation::bundledApplicationDirectory());

    // The classes the main window description names.
    ui::registerClass(ZorvikAppDelegate::staticMetaObject);
    ui::registerClass(RootViewController::staticMetaObject);
    // Beyond the program's own start: the desktop's media keys reach it over MPRIS
    // when a session bus is there; without one nothing changes.
    desktop::offerMediaPlayerOnSessionBus();

    if (options.screenshots) {
        QTimer::singleShot(
            0, &application, [directory = *options.screenshots, size = options.screenshotSize]() {
                photographScreensAndQuit(directory, size);
            });
    }
    return UIApplicationMain(argc, argv, nullptr, nullptr);
}
