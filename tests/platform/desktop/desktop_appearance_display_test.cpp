// The window follows the desktop's light or dark preference: the freedesktop
// portal's color-scheme on a private session bus, answered and changed by a fake
// portal registered here, or, with no portal, the platform palette.

#include "platform/desktop/DesktopAppearance.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UISwitch.h"
#include "platform/ui/UIWindow.h"
#include "support/DesktopSession.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QImage>
#include <QPalette>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

// Stands outside the namespace because Q_INIT_RESOURCE declares a function that must resolve at
// global scope.
static void loadHelpResources()
{
    Q_INIT_RESOURCE(help);
}

namespace {

using ui::appearance::Scheme;

// The portal's Settings interface as xdg-desktop-portal offers it: Read answers a
// variant holding a variant, and a change is the SettingChanged signal.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // Uses a connection of its own, so calls and signals really cross the bus. The object is
    // registered before the service name: whoever sees the name can already call Read.
    // ExportAllSlots exposes Read but not change(), which is no slot. Tests check registered
    // before relying on the portal.
    FakePortal(const QString& address, uint colorScheme)
        : m_bus(QDBusConnection::connectToBus(address, QStringLiteral("fake-portal")))
        , m_colorScheme(colorScheme)
    {
        m_bus.registerObject(
            QStringLiteral("/org/freedesktop/portal/desktop"), this, QDBusConnection::ExportAllSlots);
        registered = m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }

    // Giving up the connection's name matters for the next test: connectToBus returns an existing
    // connection when the name is known, which would tie a new portal to the old bus.
    ~FakePortal() override
    {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
    }

    // Sends the signal for whatever setting is named, but stores the value only for the appearance
    // color-scheme, so a later Read agrees with the last change announced. The signal carries the
    // number in one variant, while Read wraps it in two.
    void change(const QString& nameSpace, const QString& key, uint colorScheme)
    {
        if (nameSpace == QLatin1String("org.freedesktop.appearance") && key == QLatin1String("color-scheme"))
            m_colorScheme = colorScheme;
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
        signal << nameSpace << key << QVariant::fromValue(QDBusVariant(colorScheme));
        m_bus.send(signal);
    }

    bool registered = false;
    // Counts calls of Read for any setting, including those answered with the empty string.
    int reads = 0;

public slots:
    // An unknown setting gets an empty string in a variant, not a D-Bus error. The known one
    // travels as an unsigned number inside two variants.
    QDBusVariant Read(const QString& nameSpace, const QString& key)
    {
        ++reads;
        if (nameSpace != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
            return QDBusVariant(QString());
        return QDBusVariant(QVariant::fromValue(QDBusVariant(m_colorScheme)));
    }

private:
    QDBusConnection m_bus;
    uint m_colorScheme;
};

// Shows a real window on a private bus, so a test can compare the scheme in force with the painted
// pixels. The session is declared first and therefore destroyed last, after the window and the
// connection.
class DesktopAppearanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The palette is saved before the skip below, because TearDown runs after a skip too and
        // puts m_palette back. Setting the light scheme gives each test the same start.
        loadHelpResources();
        ui::appearance::setScheme(Scheme::Light);
        m_palette = QGuiApplication::palette();
        if (!session.startBus())
            GTEST_SKIP() << session.why().toStdString();
        bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(session.busAddress(), QStringLiteral("program")));
        ASSERT_TRUE(bus->isConnected());

        picture = new UIImageView;
        picture->setImage(QStringLiteral(":/help/help.svg"));
        toggle = new UISwitch;
        auto* layout = new QVBoxLayout(&window);
        // Adding the widgets to the window's layout makes them the window's children; it deletes
        // them, and the raw pointers here only look.
        layout->addWidget(toggle);
        layout->addWidget(picture);
        window.resize(360, 640);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Palette and scheme belong to the whole process and would leak into later tests.
    // Disconnecting frees the name "program", so that the next SetUp connects to its own new bus
    // instead of getting this connection again.
    void TearDown() override
    {
        QGuiApplication::setPalette(m_palette);
        ui::appearance::setScheme(Scheme::Light);
        bus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
    }

    // What the window shows: the colour of its background at a corner, painted.
    QColor windowColour()
    {
        // Pending events run first, so a scheme change just made has reached the widgets. The
        // pixel is near the bottom left corner: at a height of 640 it is row 637.
        QCoreApplication::processEvents();
        return window.grab().toImage().pixelColor(2, window.height() - 3);
    }

    // Checks that the scheme, the painted background, the picture and the switch all agree.
    // Matching background() alone would pass if that colour itself were wrong for the scheme, so
    // the lightness is tested separately against 128.
    void expectShown(Scheme scheme)
    {
        const bool dark = scheme == Scheme::Dark;
        EXPECT_EQ(ui::appearance::scheme(), scheme);
        const QColor shown = windowColour();
        EXPECT_EQ(shown, ui::appearance::background()) << shown.name().toStdString();
        EXPECT_EQ(shown.lightness() < 128, dark) << shown.name().toStdString();
        EXPECT_EQ(picture->shownImage(),
            dark ? QStringLiteral(":/help/help-dark.svg") : QStringLiteral(":/help/help.svg"));
        // The painted switch's off track is dark on dark, light on light.
        const QColor track
            = toggle->grab().toImage().pixelColor(toggle->width() / 2 + 10, toggle->height() / 2);
        EXPECT_EQ(track.lightness() < 128, dark) << track.name().toStdString();
    }

    // Keeps the event loop running while it waits, which is what lets D-Bus signals and palette
    // changes arrive. Returns at once if the scheme is already in force, so it proves a change
    // only when the other scheme came before.
    static bool waitFor(Scheme scheme)
    {
        return QTest::qWaitFor([scheme]() { return ui::appearance::scheme() == scheme; }, 5000);
    }

    testdesktop::DesktopSession session;
    std::unique_ptr<QDBusConnection> bus;
    UIWindow window;
    UIImageView* picture = nullptr;
    UISwitch* toggle = nullptr;
    QPalette m_palette;
};

TEST_F(DesktopAppearanceTest, ThePortalsPreferenceDecidesAndItsChangesSwitchTheWindowLive)
{
    FakePortal portal(session.busAddress(), 1);
    ASSERT_TRUE(portal.registered);
    // The portal already prefers dark, but nothing follows it yet, so the window must still be
    // light.
    expectShown(Scheme::Light);

    // As the program makes it: on the session bus its environment names.
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // The variable points at the private bus only while the follower is constructed. Afterwards
    // the old state returns: a null value means it was unset, which differs from set but empty.
    qputenv("DBUS_SESSION_BUS_ADDRESS", session.busAddress().toUtf8());
    desktop::DesktopAppearance follower;
    if (address.isNull())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    // QSignalSpy::wait counts only emissions made after it is called. The follower must therefore
    // report from the event loop, not from its constructor.
    QSignalSpy settled(&follower, &desktop::DesktopAppearance::portalSettled);
    ASSERT_TRUE(settled.wait(5000));
    EXPECT_EQ(portal.reads, 1);
    EXPECT_EQ(follower.portalColorScheme(), 1u);
    expectShown(Scheme::Dark);

    // Another setting changing leaves the window as it is.
    portal.change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"), 0);
    // Same key in another namespace, with the value 0 that would turn the window light if only the
    // key were compared. As an ignored signal leaves nothing to wait for, a fixed pause follows.
    portal.change(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"), 0);
    QTest::qWait(200);
    EXPECT_EQ(ui::appearance::scheme(), Scheme::Dark);

    // No preference: the palette (light on this platform) decides.
    portal.change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 0);
    ASSERT_TRUE(waitFor(Scheme::Light));
    expectShown(Scheme::Light);

    // Back to dark first; otherwise the wait for light at the end would succeed without any
    // change.
    portal.change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
    ASSERT_TRUE(waitFor(Scheme::Dark));
    expectShown(Scheme::Dark);

    // Prefer light wins over a dark palette.
    QPalette darkPalette = m_palette;
    darkPalette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    QGuiApplication::setPalette(darkPalette);
    portal.change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2);
    ASSERT_TRUE(waitFor(Scheme::Light));
    expectShown(Scheme::Light);
}

TEST_F(DesktopAppearanceTest, WithoutAPortalThePaletteDecidesAndItsChangeIsFollowed)
{
    // With no service to answer, portalSettled must still come, and the stored preference stays
    // empty. That leaves the palette as the only source of the scheme.
    desktop::DesktopAppearance follower(*bus);
    QSignalSpy settled(&follower, &desktop::DesktopAppearance::portalSettled);
    ASSERT_TRUE(settled.wait(5000));
    EXPECT_FALSE(follower.portalColorScheme().has_value());
    expectShown(Scheme::Light);

    QPalette darkPalette = m_palette;
    // This colour has a lightness of 44, well under the 128 that separates dark from light in
    // expectShown.
    darkPalette.setColor(QPalette::Window, QColor(0x2A, 0x2A, 0x2E));
    QGuiApplication::setPalette(darkPalette);
    ASSERT_TRUE(waitFor(Scheme::Dark));
    expectShown(Scheme::Dark);

    QGuiApplication::setPalette(m_palette);
    ASSERT_TRUE(waitFor(Scheme::Light));
    expectShown(Scheme::Light);
}

// The program itself, started with a dark desktop: its first photograph of the
// list, taken as soon as its event loop runs, is already dark.
TEST_F(DesktopAppearanceTest, TheProgramStartsDarkOnADarkDesktop)
{
    FakePortal portal(session.busAddress(), 1);
    ASSERT_TRUE(portal.registered);
    QTemporaryDir work;
    QProcess program;
    QProcessEnvironment environment = session.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Names a socket that does not exist in the temporary folder, so the program finds no sound
    // server there.
    environment.insert(
        QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + work.filePath(QStringLiteral("none")));
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quorvale"),
        { QStringLiteral("--home"), work.filePath(QStringLiteral("home")), QStringLiteral("--screenshots"),
            work.filePath(QStringLiteral("shots")) });
    // The portal answers from this process: keep its event loop turning meanwhile.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return program.state() == QProcess::NotRunning; }, 60000));
    EXPECT_EQ(program.exitCode(), 0);
    // A program that could not start is also NotRunning, and would pass the wait above at once.
    // The single read and the photographs show that it really ran.
    EXPECT_EQ(portal.reads, 1);
    for (const char* shot : { "list.png", "settings.png", "help.png" }) {
        const QImage photo(work.filePath(QStringLiteral("shots/") + QLatin1String(shot)));
        ASSERT_FALSE(photo.isNull()) << shot;
        // Samples 20 rows below the centre and asks for a lightness under 60, stricter than the
        // 128 used for the window.
        EXPECT_LT(photo.pixelColor(photo.width() / 2, photo.height() / 2 + 20).lightness(), 60) << shot;
    }
}

TEST(DesktopAppearanceReply, TheColorSchemeIsTakenFromAVariantInAVariantOrAPlainOne)
{
    // Each case pairs a reply with the number expected from it; nullopt stands for a reply that
    // holds no usable number. A signed 1 must count like an unsigned one, and the plain variant is
    // the form the change signal carries.
    struct Case {
        const char* what;
        QVariant reply;
        std::optional<uint> scheme;
    };
    const Case cases[] = {
        { "variant in a variant", QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(1u)))),
            1u },
        { "plain variant", QVariant::fromValue(QDBusVariant(2u)), 2u },
        { "signed number", QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(1)))), 1u },
        { "no number", QVariant::fromValue(QDBusVariant(QStringLiteral("dark"))), std::nullopt },
        { "nothing", QVariant(), std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktop::DesktopAppearance::colorSchemeFromReply(c.reply), c.scheme) << c.what;
}

TEST(AppearanceScheme, AFixedChoiceIsKeptAndAPictureShowsItsDarkVariantOnlyInTheDark)
{
    loadHelpResources();
    desktop::startAppearance(QStringLiteral("dark"));
    EXPECT_EQ(ui::appearance::scheme(), Scheme::Dark);
    EXPECT_EQ(ui::appearance::pictureForScheme(QStringLiteral(":/help/help.svg")),
        QStringLiteral(":/help/help-dark.svg"));
    // A picture without a dark variant is shown as it is.
    EXPECT_EQ(ui::appearance::pictureForScheme(QStringLiteral(":/help/none.svg")),
        QStringLiteral(":/help/none.svg"));
    // Ends on light, since the scheme outlives this test and has no fixture here to restore it.
    desktop::startAppearance(QStringLiteral("light"));
    EXPECT_EQ(ui::appearance::scheme(), Scheme::Light);
    EXPECT_EQ(ui::appearance::pictureForScheme(QStringLiteral(":/help/help.svg")),
        QStringLiteral(":/help/help.svg"));
}

} // namespace

#include "desktop_appearance_display_test.moc"
