/*
 * Keeps a list of inhibitions, to which each D-Bus Inhibit call appends. A record is released by
 * its request object's Close or by the watcher seeing the caller's name vanish, and it stays in
 * the list afterwards, so a test can read how it ended.
 */
#include "support/StandInPortal.h"

#include <QDBusMessage>

namespace testbus {

StandInRequest::StandInRequest(std::function<void()> closed, QObject* parent)
    : QObject(parent)
    , m_closed(std::move(closed))
{
}

void StandInRequest::Close()
{
    m_closed();
}

StandInPortal::StandInPortal(QDBusConnection bus)
    : m_bus(bus)
    , m_watcher(QString(), bus, QDBusServiceWatcher::WatchForUnregistration)
{
    connect(&m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString& name) {
        for (Inhibition& inhibition : inhibitions) {
            // The first release wins: a caller that closed its request and then left the bus still
            // reads "Close".
            if (inhibition.sender == name && !inhibition.released) {
                inhibition.released = true;
                inhibition.how = QStringLiteral("name gone");
            }
        }
    });
}

int StandInPortal::held() const
{
    int count = 0;
    for (const Inhibition& inhibition : inhibitions)
        count += inhibition.released ? 0 : 1;
    return count;
}

QDBusObjectPath StandInPortal::Inhibit(const QString& window, uint flags, const QVariantMap& options)
{
    // The index names the record in both path and callback, as a later append may move the list's
    // storage. The third call gets index 2 and a path ending in request/2.
    const qsizetype index = inhibitions.size();
    inhibitions.append({ window, flags, options, message().service(), false, QString() });
    m_watcher.addWatchedService(message().service());
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1").arg(index);
    auto* request = new StandInRequest(
        [this, index] {
            if (!inhibitions[index].released) {
                inhibitions[index].released = true;
                inhibitions[index].how = QStringLiteral("Close");
            }
        },
        this);
    m_bus.registerObject(path, request, QDBusConnection::ExportAllSlots);
    return QDBusObjectPath(path);
}

} // namespace testbus
