#include "platform/foundation/LaunchOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace foundation {

namespace {

// Qt's own GUI options, which QApplication takes out of the arguments itself.
const QStringList qtValueOptions = { QStringLiteral("platform"), QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"), QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowtitle"), QStringLiteral("qwindowicon"), QStringLiteral("style"),
    QStringLiteral("stylesheet"), QStringLiteral("display"), QStringLiteral("session") };
const QStringList qtFlagOptions = { QStringLiteral("reverse"), QStringLiteral("widgetcount"),
    QStringLiteral("nograb"), QStringLiteral("dograb") };

QCommandLineOption hidden(QCommandLineOption option)
{
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

} // namespace

LaunchOptions parseLaunchOptions(const QStringList& arguments)
{
    QCoreApplication::setApplicationName(QStringLiteral("quorvale"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVALE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A small sound player: lists the sounds of its application directory, loops a tapped sound until "
        "it is stopped, plays a random one and reveals its name, and stops after a sleep timer."));
    const QCommandLineOption helpOption(QStringList { QStringLiteral("h"), QStringLiteral("help") },
        QStringLiteral("Show this help and exit."));
    const QCommandLineOption versionOption(
        QStringLiteral("version"), QStringLiteral("Show the version and exit."));
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    const QCommandLineOption homeOption(QStringLiteral("home"),
        QStringLiteral("Use DIR as the home directory (the container with Documents/ and Quorvale.app/) "
                       "instead of $XDG_DATA_HOME/quorvale."),
        QStringLiteral("DIR"));
    const QCommandLineOption captureOption(QStringLiteral("capture"),
        QStringLiteral("Record what would be heard into the WAV file FILE."), QStringLiteral("FILE"));
    const QCommandLineOption verboseOption(
        QStringLiteral("verbose"), QStringLiteral("Print diagnostics on the standard error output."));
    const QCommandLineOption appearanceOption(QStringLiteral("appearance"),
        QStringLiteral("Show the window light or dark, or follow the desktop's preference (auto, the "
                       "default)."),
        QStringLiteral("light|dark|auto"), QStringLiteral("auto"));
    const QCommandLineOption screenshotsOption(
        hidden(QCommandLineOption(QStringLiteral("screenshots"), QString(), QStringLiteral("DIR"))));
    parser.addOption(homeOption);
    parser.addOption(captureOption);
    parser.addOption(verboseOption);
    parser.addOption(appearanceOption);
    parser.addOption(screenshotsOption);
    const QCommandLineOption screenshotSizeOption(
        hidden(QCommandLineOption(QStringLiteral("screenshot-size"), QString(), QStringLiteral("WxH"))));
    parser.addOption(screenshotSizeOption);
    for (const QString& name : qtValueOptions)
        parser.addOption(hidden(QCommandLineOption(name, QString(), QStringLiteral("value"))));
    for (const QString& name : qtFlagOptions)
        parser.addOption(hidden(QCommandLineOption(name)));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    LaunchOptions options;
    if (!parser.parse(arguments)) {
        options.exitStatus = 2;
        options.messageIsError = true;
        options.message = QStringLiteral("quorvale: %1\nTry 'quorvale --help' for more information.\n")
                              .arg(parser.errorText());
        return options;
    }
    if (parser.isSet(helpOption)) {
        options.exitStatus = 0;
        // Parsed before any application object exists, the help cannot know the
        // program's name by itself.
        options.message
            = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("quorvale"));
        return options;
    }
    if (parser.isSet(versionOption)) {
        options.exitStatus = 0;
        options.message = QStringLiteral("quorvale %1\n").arg(QStringLiteral(QUORVALE_VERSION));
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        options.exitStatus = 2;
        options.messageIsError = true;
        options.message = QStringLiteral("quorvale: unexpected argument '%1'\nTry 'quorvale --help' for more "
                                         "information.\n")
                              .arg(parser.positionalArguments().constFirst());
        return options;
    }
    if (parser.isSet(homeOption))
        options.home = QDir(parser.value(homeOption)).absolutePath();
    if (parser.isSet(captureOption))
        options.capture = QDir().absoluteFilePath(parser.value(captureOption));
    if (parser.isSet(screenshotsOption))
        options.screenshots = QDir(parser.value(screenshotsOption)).absolutePath();
    if (parser.isSet(screenshotSizeOption)) {
        const QStringList sides = parser.value(screenshotSizeOption).split(u'x');
        const QSize size = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
        if (size.width() > 0 && size.height() > 0)
            options.screenshotSize = size;
    }
    options.verbose = parser.isSet(verboseOption);
    options.appearance = parser.value(appearanceOption);
    if (!QStringList { QStringLiteral("light"), QStringLiteral("dark"), QStringLiteral("auto") }.contains(
            options.appearance)) {
        options.exitStatus = 2;
        options.messageIsError = true;
        options.message = QStringLiteral("quorvale: --appearance takes light, dark or auto, not '%1'\n")
                              .arg(options.appearance);
    }
    return options;
}

bool displayAvailable(const QStringList& arguments)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform")
            || argument.startsWith(QLatin1String("-platform="))
            || argument.startsWith(QLatin1String("--platform=")))
            return true;
    }
    return false;
}

QString noDisplayMessage()
{
    return QStringLiteral("quorvale: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                          "Start Quorvale in a desktop session, or without one:\n"
                          "  under a virtual display:   xvfb-run -a quorvale\n"
                          "  with no window at all:     QT_QPA_PLATFORM=offscreen quorvale\n");
}

} // namespace foundation
