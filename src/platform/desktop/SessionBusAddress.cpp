/*
 * Looks at the environment first and at the runtime directory second, without connecting to
 * anything.
 */
#include "platform/desktop/SessionBusAddress.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <sys/stat.h>

namespace desktop {

bool sessionBusAddressExists()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return false;
    struct stat status { };
    const QByteArray socket = QFile::encodeName(QDir(runtime).filePath(QStringLiteral("bus")));
    // A plain file or a directory named bus does not count, nor does a path that stat cannot
    // reach.
    return ::stat(socket.constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

} // namespace desktop
