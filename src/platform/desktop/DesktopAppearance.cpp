/*
 * Keeps the program's colour scheme in step with the desktop through ui::appearance::setScheme.
 * Three things can change the result: the reply to Read, a SettingChanged signal and a palette
 * change. The first two store their value in m_portal, and all of them end in apply(), which works
 * the scheme out afresh. The constructors also call apply() once, before a reply can have come in,
 * so the palette decides at first.
 */
#include "platform/desktop/DesktopAppearance.h"

#include "platform/foundation/Diagnostic.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace desktop {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

constexpr uint preferDark = 1;
constexpr uint preferLight = 2;
// A portal that does not answer at once is not waited for long: the palette has
// decided meanwhile.
constexpr int portalTimeoutMs = 2000;

} // namespace

DesktopAppearance::DesktopAppearance(QObject* parent)
    : QObject(parent)
{
    // A filter on the application object is shown the events of other objects too, hence the check
    // of the watched object in eventFilter().
    QGuiApplication::instance()->installEventFilter(this);
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        askPortal(QDBusConnection::sessionBus());
    apply();
}

DesktopAppearance::DesktopAppearance(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
{
    QGuiApplication::instance()->installEventFilter(this);
    askPortal(bus);
    apply();
}

void DesktopAppearance::askPortal(QDBusConnection bus)
{
    if (!bus.isConnected())
        return;
    // Subscribed before the Read is sent, so that a change between the two is not missed. The slot
    // takes the whole message and checks its arguments itself.
    bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
        SLOT(settingChanged(QDBusMessage)));
    QDBusMessage read = QDBusMessage::createMethodCall(
        portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    read << appearanceNamespace << colorSchemeKey;
    // Asked without blocking, so that a slow portal never holds the window back.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, portalTimeoutMs), this);
    // With this as context and the watcher as its child, the lambda cannot run once the object is
    // gone. An error leaves m_portal as it was.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (reply.isError()) {
            foundation::diagnostic() << "appearance: no portal answer:" << reply.error().message();
        } else if (!m_changeSeen) {
            // A change signalled meanwhile would be newer than this answer.
            m_portal = colorSchemeFromReply(QVariant::fromValue(reply.value()));
            apply();
        }
        emit portalSettled();
    });
}

std::optional<uint> DesktopAppearance::colorSchemeFromReply(const QVariant& value)
{
    // A uint 1 inside two variants takes two rounds to unwrap, inside one variant a single round.
    // Nesting deeper than four is still a variant after the loop, fails as a number and gives
    // none.
    QVariant inner = value;
    for (int depth = 0; depth < 4 && inner.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
        inner = inner.value<QDBusVariant>().variant();
    bool number = false;
    const uint scheme = inner.toUInt(&number);
    if (!number)
        return std::nullopt;
    return scheme;
}

void DesktopAppearance::settingChanged(const QDBusMessage& change)
{
    const QList<QVariant> arguments = change.arguments();
    // The signal also reports other settings of the portal.
    if (arguments.size() != 3 || arguments.at(0).toString() != appearanceNamespace
        || arguments.at(1).toString() != colorSchemeKey)
        return;
    m_changeSeen = true;
    m_portal = colorSchemeFromReply(arguments.at(2));
    apply();
}

ui::appearance::Scheme DesktopAppearance::preferredScheme() const
{
    // An empty m_portal equals neither constant, so it falls through to the palette, as does 0 or
    // an unknown value such as 3.
    if (m_portal == preferDark)
        return ui::appearance::Scheme::Dark;
    if (m_portal == preferLight)
        return ui::appearance::Scheme::Light;
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    // Lightness runs from 0 to 255: a window colour of #202020 has 32 and gives Dark, white has
    // 255 and gives Light.
    return window.lightness() < 128 ? ui::appearance::Scheme::Dark : ui::appearance::Scheme::Light;
}

bool DesktopAppearance::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QGuiApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        apply();
    return QObject::eventFilter(watched, event);
}

void DesktopAppearance::apply()
{
    ui::appearance::setScheme(preferredScheme());
}

void startAppearance(const QString& choice)
{
    if (choice == QLatin1String("light")) {
        ui::appearance::setScheme(ui::appearance::Scheme::Light);
    } else if (choice == QLatin1String("dark")) {
        ui::appearance::setScheme(ui::appearance::Scheme::Dark);
    } else {
        // Made once, however often this is called, and owned by the application object, which must
        // exist by then.
        static DesktopAppearance* const follower = new DesktopAppearance(QGuiApplication::instance());
        (void)follower;
    }
}

} // namespace desktop
