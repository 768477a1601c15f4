#pragma once

#include "platform/foundation/Text.h"

#include <QSize>
#include <QStringList>
#include <optional>

// The program's launch options. They belong to the platform layer: the system
// itself reads no option and no environment variable.
//   --home DIR       use DIR as the per-user container (home directory)
//   --capture FILE   record what would be heard into a WAV file
//   --verbose        print diagnostics on stderr
//   --appearance A   light, dark, or auto (follow the desktop; the default)
//   --help, --version
// Qt's own options (-platform NAME, -style NAME, ...) are accepted and left to Qt.
namespace foundation {

struct LaunchOptions {
    OptionalText home;
    OptionalText capture;
    bool verbose = false;
    QString appearance = QStringLiteral("auto");
    // Hidden, for scripts/screenshots.sh: photograph every screen into DIR at the
    // window size WxH (--screenshot-size, 360x640 by default), then quit.
    OptionalText screenshots;
    QSize screenshotSize { 360, 640 };

    // Set when the program is to end at once (--help, --version, a wrong option):
    // print `message` (on stderr when `messageIsError`) and exit with this status.
    std::optional<int> exitStatus;
    QString message;
    bool messageIsError = false;
};

// Reads the argument vector, program name first, as GNU programs do.
LaunchOptions parseLaunchOptions(const QStringList& arguments);

// Whether a window can be shown at all: a display (X11 or Wayland), a platform
// chosen through QT_QPA_PLATFORM, or Qt's -platform option. Without one Qt would
// abort with a toolkit trace.
bool displayAvailable(const QStringList& arguments);

// What the program tells a user who started it without a display.
QString noDisplayMessage();

} // namespace foundation
