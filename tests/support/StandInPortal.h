#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QVariantMap>
#include <functional>

namespace testbus {

// A stand-in for the desktop portal's inhibitor (org.freedesktop.portal.Inhibit
// at /org/freedesktop/portal/desktop): it records each Inhibit and answers with a
// request object of its own, which Close releases; an inhibition is released too
// when its caller's bus name goes, as the real portal does. Serve it on a
// connection of its own that holds the name org.freedesktop.portal.Desktop
// (offerStandInPortal).
struct Inhibition {
    QString window;
    uint flags = 0;
    QVariantMap options;
    QString sender;
    bool released = false;
    QString how; // "Close", or "name gone"
};

class StandInRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    StandInRequest(std::function<void()> closed, QObject* parent);

public slots:
    void Close();

private:
    std::function<void()> m_closed;
};

class StandInPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")

public:
    explicit StandInPortal(QDBusConnection bus);

    QList<Inhibition> inhibitions;
    // Inhibitions not released yet.
    int held() const;

public slots:
    QDBusObjectPath Inhibit(const QString& window, uint flags, const QVariantMap& options);

private:
    QDBusConnection m_bus;
    QDBusServiceWatcher m_watcher;
};

} // namespace testbus
