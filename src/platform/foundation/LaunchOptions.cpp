/*
 * Turns the command line into a LaunchOptions value and tells whether a window can be shown at
 * all. parseLaunchOptions builds one set of option objects, registers them with the parser, and
 * passes the same set on for reading the values back. A parse error, then a request that ends the
 * program at once, then the values of a normal run are considered in that order, and the first
 * that applies gives the result. Nothing here prints or exits: a set exitStatus tells the caller
 * to do so. displayAvailable works apart from the parser, on the environment and the raw
 * arguments.
 */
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
// Kept apart from the options above because these take no value. A value option also consumes the
// argument after it, so in "-style fusion" the word "fusion" does not count as a stray argument.
const QStringList qtFlagOptions = { QStringLiteral("reverse"), QStringLiteral("widgetcount"),
    QStringLiteral("nograb"), QStringLiteral("dograb") };

// Takes the option by value, so one can be built in place and passed straight in. A hidden option
// parses like the others.
QCommandLineOption hidden(QCommandLineOption option)
{
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// The program's own options, made once for the parser and for reading back.
struct ProgramOptions {
    // Both names belong to one option, so a single isSet() answers for -h and --help alike.
    const QCommandLineOption help { QStringList { QStringLiteral("h"), QStringLiteral("help") },
        QCoreApplication::translate("LaunchOptions", "Show this help and exit.") };
    const QCommandLineOption version { QStringLiteral("version"),
        QCoreApplication::translate("LaunchOptions", "Show the version and exit.") };
    // The value name DIR is also what makes the option take a value: "--home" as the last argument
    // is a parse error.
    const QCommandLineOption home { QStringLiteral("home"),
        QCoreApplication::translate("LaunchOptions",
            "Use DIR as the home directory (the container with Documents/ and Quorvale.app/) "
            "instead of $XDG_DATA_HOME/quorvale."),
        QStringLiteral("DIR") };
    const QCommandLineOption capture { QStringLiteral("capture"),
        QCoreApplication::translate("LaunchOptions", "Record what would be heard into the WAV file FILE."),
        QStringLiteral("FILE") };
    const QCommandLineOption verbose { QStringLiteral("verbose"),
        QCoreApplication::translate("LaunchOptions", "Print diagnostics on the standard error output.") };
    // The last argument is the default value, so value() gives "auto" when the option is absent
    // and runOptions needs no isSet() check for it.
    const QCommandLineOption appearance { QStringLiteral("appearance"),
        QCoreApplication::translate("LaunchOptions",
            "Show the window light or dark, or follow the desktop's preference (auto, the "
            "default)."),
        QStringLiteral("light|dark|auto"), QStringLiteral("auto") };
    const QCommandLineOption screenshots
        = hidden(QCommandLineOption(QStringLiteral("screenshots"), QString(), QStringLiteral("DIR")));
    const QCommandLineOption screenshotSize
        = hidden(QCommandLineOption(QStringLiteral("screenshot-size"), QString(), QStringLiteral("WxH")));
};

// The description and options that --help shows, in that order, and Qt's own
// options accepted without being shown.
void describeProgram(QCommandLineParser& parser, const ProgramOptions& offered)
{
    parser.setApplicationDescription(QCoreApplication::translate("LaunchOptions",
        "A small sound player: lists the sounds of its application directory, loops a tapped sound until "
        "it is stopped, plays a random one and reveals its name, and stops after a sleep timer."));
    for (const QCommandLineOption* option :
        { &offered.help, &offered.version, &offered.home, &offered.capture, &offered.verbose,
            &offered.appearance, &offered.screenshots, &offered.screenshotSize })
        parser.addOption(*option);
    // Qt's names have to be registered too, since parse() fails on an option it does not know.
    for (const QString& name : qtValueOptions)
        parser.addOption(hidden(QCommandLineOption(name, QString(), QStringLiteral("value"))));
    for (const QString& name : qtFlagOptions)
        parser.addOption(hidden(QCommandLineOption(name)));
    // Without this mode "-platform" would be read as the bundled short options -p, -l, -a and so
    // on; with it, it means the same as "--platform".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

// Ends the program with status 2 and the problem on standard error, as GNU
// programs do.
LaunchOptions usageError(const QString& problem)
{
    LaunchOptions options;
    options.exitStatus = 2;
    options.messageIsError = true;
    options.message = QCoreApplication::translate(
        "LaunchOptions", "quorvale: %1\nTry 'quorvale --help' for more information.\n")
                          .arg(problem);
    return options;
}

// Ends the program with status 0 after printing the message.
LaunchOptions finishedWith(const QString& message)
{
    LaunchOptions options;
    // Zero is still a set value: it is the presence of exitStatus, not its number, that ends the
    // program.
    options.exitStatus = 0;
    options.message = message;
    return options;
}

// What ends the program before it starts: --help, --version, or an argument that
// is no option.
std::optional<LaunchOptions> endsAtOnce(const QCommandLineParser& parser, const ProgramOptions& offered)
{
    // Help comes first, so "--help --version" prints the help, and "--help stray" prints it with
    // status 0 instead of complaining about "stray".
    if (parser.isSet(offered.help)) {
        // Parsed before any application object exists, the help cannot know the
        // program's name by itself.
        return finishedWith(
            parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("quorvale")));
    }
    if (parser.isSet(offered.version))
        return finishedWith(QStringLiteral("quorvale %1\n").arg(QStringLiteral(QUORVALE_VERSION)));
    if (!parser.positionalArguments().isEmpty()) {
        return usageError(QCoreApplication::translate("LaunchOptions", "unexpected argument '%1'")
                              .arg(parser.positionalArguments().constFirst()));
    }
    return std::nullopt;
}

// The options of a program that runs: paths made absolute, a screenshot size kept
// only when both sides are positive. An appearance other than light, dark or auto
// ends the program with status 2.
LaunchOptions runOptions(const QCommandLineParser& parser, const ProgramOptions& offered)
{
    LaunchOptions options;
    // A relative path is resolved against the current directory at this moment: "--home data"
    // started in /tmp gives /tmp/data. A later change of directory then has no effect on it.
    if (parser.isSet(offered.home))
        options.home = QDir(parser.value(offered.home)).absolutePath();
    if (parser.isSet(offered.capture))
        options.capture = QDir().absoluteFilePath(parser.value(offered.capture));
    if (parser.isSet(offered.screenshots))
        options.screenshots = QDir(parser.value(offered.screenshots)).absolutePath();
    if (parser.isSet(offered.screenshotSize)) {
        const QStringList sides = parser.value(offered.screenshotSize).split(u'x');
        // "800x600" gives 800 by 600. "800" and "800x600x2" do not split into two parts and give
        // the invalid QSize(), and "800xtall" gives a height of 0, because toInt() returns 0 for
        // text that is no number. In these cases the default size stays, without an error.
        const QSize size = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
        if (size.width() > 0 && size.height() > 0)
            options.screenshotSize = size;
    }
    options.verbose = parser.isSet(offered.verbose);
    options.appearance = parser.value(offered.appearance);
    // The comparison is case-sensitive, so "Dark" is refused.
    if (!QStringList { QStringLiteral("light"), QStringLiteral("dark"), QStringLiteral("auto") }.contains(
            options.appearance)) {
        // Filled in on the spot instead of through usageError, whose message would add the line
        // that points to --help.
        options.exitStatus = 2;
        options.messageIsError = true;
        options.message = QCoreApplication::translate(
            "LaunchOptions", "quorvale: --appearance takes light, dark or auto, not '%1'\n")
                              .arg(options.appearance);
    }
    return options;
}

} // namespace

// Works before any application object exists, as the two setters are static and parse() only looks
// at the list it is given.
LaunchOptions parseLaunchOptions(const QStringList& arguments)
{
    QCoreApplication::setApplicationName(QStringLiteral("quorvale"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVALE_VERSION));

    const ProgramOptions offered;
    QCommandLineParser parser;
    describeProgram(parser, offered);
    // parse() only reports a problem, where process() would print it and exit by itself. An
    // unknown option fails here, before help is looked at, so "--help --bogus" ends with status 2.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    // Checked before the values are read, so "--help --appearance pink" still shows the help.
    if (std::optional<LaunchOptions> ending = endsAtOnce(parser, offered))
        return *ending;
    return runOptions(parser, offered);
}

// Looks only for a setting that names a display or platform; it does not try to connect, so true
// is no promise that the display answers.
bool displayAvailable(const QStringList& arguments)
{
    // A variable that is set but empty counts as missing.
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    // Accepts the name alone or followed by "=", instead of a bare prefix, so that
    // "-platformtheme" is not mistaken for a choice of platform.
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
    return QCoreApplication::translate("LaunchOptions",
        "quorvale: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
        "Start Quorvale in a desktop session, or without one:\n"
        "  under a virtual display:   xvfb-run -a quorvale\n"
        "  with no window at all:     QT_QPA_PLATFORM=offscreen quorvale\n");
}

} // namespace foundation
