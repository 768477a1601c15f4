#pragma once

#include "platform/ui/Appearance.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

class QDBusMessage;

namespace desktop {

// Follows the desktop's light or dark preference. The freedesktop portal's
// org.freedesktop.appearance color-scheme decides when the portal answers (1:
// prefer dark, 2: prefer light) and its change is followed live; when there is
// no portal, no session bus, or the portal states no preference (0), the
// lightness of the platform palette's window colour decides, and a change of the
// palette is followed too. The session bus is only reached when its address is
// known, so that without one nothing of D-Bus is set up.
class DesktopAppearance : public QObject {
    Q_OBJECT

public:
    // Asks the portal on the session bus that DBUS_SESSION_BUS_ADDRESS names, if
    // it names one.
    explicit DesktopAppearance(QObject* parent = nullptr);
    // Asks the portal on this bus.
    explicit DesktopAppearance(const QDBusConnection& bus, QObject* parent = nullptr);

    // What the portal said last: 0 no preference, 1 prefer dark, 2 prefer light;
    // none before it answered or when there is no portal.
    std::optional<uint> portalColorScheme() const { return m_portal; }

    // The scheme the desktop asks for now.
    ui::appearance::Scheme preferredScheme() const;

    // The portal's color-scheme from what Settings.Read answers, a variant in a
    // variant (some portals answer a plain variant); none when it is no number.
    static std::optional<uint> colorSchemeFromReply(const QVariant& value);

signals:
    // The portal's answer, or that there is none, has been taken.
    void portalSettled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // The portal's SettingChanged(namespace, key, value).
    void settingChanged(const QDBusMessage& change);

private:
    void askPortal(QDBusConnection bus);
    void apply();

    std::optional<uint> m_portal;
    bool m_changeSeen = false;
};

// The appearance of the whole program, as the launch option asks: "light" or
// "dark" fix it; anything else ("auto") follows the desktop for the rest of the
// run.
void startAppearance(const QString& choice);

} // namespace desktop
