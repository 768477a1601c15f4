#include "platform/desktop/SuspendInhibitor.h"

#include "platform/desktop/SessionBusAddress.h"
#include "platform/foundation/Diagnostic.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace desktop {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString inhibitInterface = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString logindService = QStringLiteral("org.freedesktop.login1");
const QString logindPath = QStringLiteral("/org/freedesktop/login1");
const QString logindInterface = QStringLiteral("org.freedesktop.login1.Manager");

// The portal's flags: 1 logout, 2 user switch, 4 suspend, 8 idle. Only suspend: a
// sleeper's screen should still go dark and lock.
constexpr uint portalSuspendFlag = 4;
// The desktop shows this to the user (a logout dialog, a list of what holds the
// computer awake), so it is in the user's language; asked for at each hold, after
// the program's translator is installed.
QString reason()
{
    return QCoreApplication::translate("SuspendInhibitor", "A sound is playing");
}
// A bus that does not answer within this long is taken as having no inhibitor.
constexpr int askTimeoutMs = 2000;
// At the program's end the portal is told before the connection closes.
constexpr int releaseTimeoutMs = 500;

} // namespace

SuspendInhibitor& SuspendInhibitor::shared()
{
    static SuspendInhibitor* inhibitor = [] {
        auto* made = new SuspendInhibitor(std::nullopt, std::nullopt, QCoreApplication::instance());
        made->m_sessionLooked = made->m_systemLooked = false; // connected when first needed
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, made,
            &SuspendInhibitor::releaseNow);
        return made;
    }();
    return *inhibitor;
}

SuspendInhibitor::SuspendInhibitor(
    std::optional<QDBusConnection> session, std::optional<QDBusConnection> system, QObject* parent)
    : QObject(parent)
    , m_session(std::move(session))
    , m_system(std::move(system))
    , m_sessionLooked(true)
    , m_systemLooked(true)
{
}

SuspendInhibitor::~SuspendInhibitor()
{
    // A portal request still open is closed by the connection going; logind's
    // descriptor is closed here.
    m_fd = QDBusUnixFileDescriptor();
}

void SuspendInhibitor::useBusesForTesting(
    std::optional<QDBusConnection> session, std::optional<QDBusConnection> system)
{
    release(false);
    ++m_asks;
    setState(State::Idle);
    m_wanted = false;
    m_gaveUp = false;
    m_session = std::move(session);
    m_system = std::move(system);
    m_sessionLooked = m_systemLooked = true;
}

void SuspendInhibitor::setHeld(bool held)
{
    if (held == m_wanted)
        return;
    m_wanted = held;
    if (!held)
        m_gaveUp = false;
    reconcile();
}

SuspendInhibitor::Way SuspendInhibitor::way() const
{
    switch (m_state) {
    case State::HeldPortal:
        return Way::Portal;
    case State::HeldLogind:
        return Way::Logind;
    default:
        return Way::None;
    }
}

void SuspendInhibitor::releaseNow()
{
    m_wanted = false;
    release(true);
}

void SuspendInhibitor::setState(State state)
{
    const Way before = way();
    m_state = state;
    if (way() != before)
        emit wayChanged();
}

// Brings what is held in line with what is wanted. An ask under way is let finish:
// its reply calls this again.
void SuspendInhibitor::reconcile()
{
    if (m_state == State::AskingPortal || m_state == State::AskingLogind)
        return;
    if (m_wanted && m_state == State::Idle && !m_gaveUp)
        askPortal();
    else if (!m_wanted)
        release(false);
}

void SuspendInhibitor::release(bool wait)
{
    if (m_state == State::HeldPortal) {
        if (const std::optional<QDBusConnection> bus = sessionBus()) {
            const QDBusMessage close = QDBusMessage::createMethodCall(
                portalService, m_request.path(), requestInterface, QStringLiteral("Close"));
            if (wait)
                bus->call(close, QDBus::Block, releaseTimeoutMs);
            else
                bus->asyncCall(close, askTimeoutMs);
        }
        m_request = QDBusObjectPath();
        setState(State::Idle);
    } else if (m_state == State::HeldLogind) {
        m_fd = QDBusUnixFileDescriptor(); // logind lets go when the last copy closes
        setState(State::Idle);
    }
}

void SuspendInhibitor::askPortal()
{
    const std::optional<QDBusConnection> bus = sessionBus();
    if (!bus)
        return askLogind();
    QDBusMessage inhibit = QDBusMessage::createMethodCall(
        portalService, portalPath, inhibitInterface, QStringLiteral("Inhibit"));
    QVariantMap options;
    options.insert(QStringLiteral("reason"), reason());
    inhibit << QString() << portalSuspendFlag << options;
    setState(State::AskingPortal);
    auto* watcher = new QDBusPendingCallWatcher(bus->asyncCall(inhibit, askTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, ask = m_asks] {
        watcher->deleteLater();
        if (ask != m_asks)
            return;
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError()) {
            foundation::diagnostic() << "keeping awake: no portal answer:" << reply.error().message();
            setState(State::Idle);
            return askLogind();
        }
        m_request = reply.value();
        setState(State::HeldPortal);
        reconcile();
    });
}

void SuspendInhibitor::askLogind()
{
    const std::optional<QDBusConnection> bus = systemBus();
    if (!bus) {
        foundation::diagnostic() << "keeping awake: no system bus";
        m_gaveUp = true;
        setState(State::Idle);
        return;
    }
    QDBusMessage inhibit = QDBusMessage::createMethodCall(
        logindService, logindPath, logindInterface, QStringLiteral("Inhibit"));
    inhibit << QStringLiteral("sleep") << QStringLiteral("Quorvale") << reason() << QStringLiteral("block");
    setState(State::AskingLogind);
    auto* watcher = new QDBusPendingCallWatcher(bus->asyncCall(inhibit, askTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, ask = m_asks] {
        watcher->deleteLater();
        if (ask != m_asks)
            return;
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
        if (reply.isError() || !reply.value().isValid()) {
            foundation::diagnostic() << "keeping awake: no logind answer:" << reply.error().message();
            m_gaveUp = true;
            setState(State::Idle);
            return;
        }
        m_fd = reply.value();
        setState(State::HeldLogind);
        reconcile();
    });
}

std::optional<QDBusConnection> SuspendInhibitor::sessionBus()
{
    if (!m_sessionLooked) {
        m_sessionLooked = true;
        if (sessionBusAddressExists())
            m_session = QDBusConnection::sessionBus();
    }
    if (m_session && !m_session->isConnected())
        return std::nullopt;
    return m_session;
}

std::optional<QDBusConnection> SuspendInhibitor::systemBus()
{
    if (!m_systemLooked) {
        m_systemLooked = true;
        m_system = QDBusConnection::systemBus();
    }
    if (m_system && !m_system->isConnected())
        return std::nullopt;
    return m_system;
}

} // namespace desktop
