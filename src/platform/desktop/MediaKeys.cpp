/*
 * Puts one player object with two adaptors on the session bus, then claims the bus name. The order
 * matters: the object is registered before the name, so that a desktop which sees the name appear
 * finds the player there. The outcome of the first call is kept in two statics and handed to later
 * callers.
 */
#include "platform/desktop/MediaKeys.h"

#include "platform/desktop/MediaPlayer2.h"
#include "platform/desktop/SessionBusAddress.h"
#include "platform/foundation/Diagnostic.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>

namespace desktop {

bool offerMediaPlayerOnSessionBus()
{
    static bool tried = false;
    static bool offered = false;
    if (tried)
        return offered;
    // Set before the attempt, so a first call that fails is not repeated: offered stays false and
    // later calls return it.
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
        // Taking the player down also deletes its adaptors, and with them goes the change listener
        // set on NowPlaying.
        bus.unregisterObject(QStringLiteral("/org/mpris/MediaPlayer2"));
        delete player;
        return false;
    }
    offered = true;
    return true;
}

} // namespace desktop
