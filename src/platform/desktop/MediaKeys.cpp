#include "platform/desktop/MediaKeys.h"

#include "platform/desktop/MediaPlayer2.h"
#include "platform/foundation/Diagnostic.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace desktop {

namespace {

// Where a session bus is told of (its address in the environment) or found without
// one (the per-user bus socket in the runtime directory). Without either, libdbus
// would try to start a bus of its own ("autolaunch"), which a player has no business
// doing.
bool sessionBusAddressExists()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return false;
    struct stat status { };
    const QByteArray socket = QFile::encodeName(QDir(runtime).filePath(QStringLiteral("bus")));
    return ::stat(socket.constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

} // namespace

bool offerMediaPlayerOnSessionBus()
{
    static bool tried = false;
    static bool offered = false;
    if (tried)
        return offered;
    tried = true;
    if (!sessionBusAddressExists()) {
        foundation::diagnostic() << "media keys: no session bus";
        return false;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        foundation::diagnostic() << "media keys: the session bus does not answer:"
                                 << bus.lastError().message();
        return false;
    }
    // The adaptors live as long as the application object.
    auto* player = new QObject(qApp);
    new MediaPlayer2Root(player);
    new MediaPlayer2Player(player);
    if (!bus.registerObject(
            QStringLiteral("/org/mpris/MediaPlayer2"), player, QDBusConnection::ExportAdaptors)) {
        foundation::diagnostic() << "media keys: the player object could not be offered";
        delete player;
        return false;
    }
    // A second running program takes a name of its own, as MPRIS asks of players
    // with several instances.
    const QString name = QStringLiteral("org.mpris.MediaPlayer2.quorvale");
    if (!bus.registerService(name)
        && !bus.registerService(
            name + QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid()))) {
        foundation::diagnostic() << "media keys: no bus name:" << bus.lastError().message();
        bus.unregisterObject(QStringLiteral("/org/mpris/MediaPlayer2"));
        delete player;
        return false;
    }
    offered = true;
    return true;
}

} // namespace desktop
