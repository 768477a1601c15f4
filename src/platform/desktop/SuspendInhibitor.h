#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <optional>

namespace desktop {

// Keeps the computer from suspending while it is held: through the desktop portal
// (org.freedesktop.portal.Inhibit on the session bus, suspend only, flag 4; never
// idle, flag 8, so the screen still blanks and locks), or, where no portal answers,
// through logind (org.freedesktop.login1 on the system bus, "sleep" in block mode).
// Either lets go of it when the program's bus connection goes, so a crash releases
// it too. Asked without blocking: a slow bus never holds the window back. Where
// neither answers, nothing is held and the program runs as before (a --verbose
// diagnostic says why). Lives on the main thread.
class SuspendInhibitor : public QObject {
    Q_OBJECT

public:
    enum class Way { None, Portal, Logind };

    // The program's own: the session bus (when one exists) and the system bus,
    // connected when first needed. It lets go at the application's end.
    static SuspendInhibitor& shared();

    // On the given buses (none: not asked); tests give private ones.
    SuspendInhibitor(std::optional<QDBusConnection> session, std::optional<QDBusConnection> system,
        QObject* parent = nullptr);
    ~SuspendInhibitor() override;

    // Held or not, from now; asking again for what is wanted already does nothing.
    void setHeld(bool held);
    bool isWanted() const { return m_wanted; }
    // What holds it at the moment.
    Way way() const;

    // Lets go at once and waits (briefly) until the portal has been told.
    void releaseNow();

    // For tests: the shared one on other buses, from a released state.
    void useBusesForTesting(std::optional<QDBusConnection> session, std::optional<QDBusConnection> system);

signals:
    // What holds it changed (taken, released, or given up).
    void wayChanged();

private:
    enum class State { Idle, AskingPortal, AskingLogind, HeldPortal, HeldLogind };

    void reconcile();
    void askPortal();
    void askLogind();
    void release(bool wait);
    void setState(State state);
    std::optional<QDBusConnection> sessionBus();
    std::optional<QDBusConnection> systemBus();

    std::optional<QDBusConnection> m_session;
    std::optional<QDBusConnection> m_system;
    bool m_sessionLooked = false;
    bool m_systemLooked = false;
    bool m_wanted = false;
    // Neither answered for this holding: not asked again until it is let go.
    bool m_gaveUp = false;
    State m_state = State::Idle;
    quint64 m_asks = 0; // the replies to asks made before the last useBuses are dropped
    QDBusObjectPath m_request;
    QDBusUnixFileDescriptor m_fd;
};

} // namespace desktop
