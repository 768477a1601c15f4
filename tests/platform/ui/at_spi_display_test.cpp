// What a screen reader gets over AT-SPI from the real program: the program runs on
// a virtual X display with a private session bus and its accessibility bus, and
// the test walks the tree the program registers there, as Orca would.

#include "support/Container.h"
#include "support/DesktopSession.h"
#include "system/preferences/PreferencesTable.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// From the AT-SPI state set: bit numbers of AtspiStateType.
constexpr int stateChecked = 4;
constexpr int stateShowing = 25;

// An accessible object is addressed by the bus name of its program together with its object path.
// Both are needed, because a child can live on another service than its parent, as the
// applications under the registry do.
struct Node {
    QString service;
    QString path;
};

// A snapshot taken by describe(): it doesn't follow the program, so a state that may have changed
// has to be read by describing the node again.
struct Exposed {
    Node node;
    QString role;
    QString name;
    QList<uint> states;

    // The state set arrives as 32-bit words, lowest states first: stateShowing (25) is bit 25 of
    // word 0, and a state 40 would be bit 8 of word 1. A state beyond the words received counts as
    // not set, so an empty list has none.
    bool has(int state) const
    {
        const int word = state / 32;
        return word < states.size() && (states.at(word) & (1u << (state % 32)));
    }
};

class AtSpiClient {
public:
    // Qt hands back the existing connection when a name is already in use, whatever the address,
    // so two of these clients must not be alive at once.
    explicit AtSpiClient(const QString& address)
        : m_bus(QDBusConnection::connectToBus(address, QStringLiteral("at-spi-client")))
    {
    }
    // Releases the connection's name, so that the next test's client connects to its own bus
    // instead of getting this one back.
    ~AtSpiClient() { QDBusConnection::disconnectFromBus(QStringLiteral("at-spi-client")); }

    bool isConnected() const { return m_bus.isConnected(); }

    // An error reply gives an empty list, so a node that has gone away in the meantime looks like
    // one without children.
    QList<Node> children(const Node& node) const
    {
        QList<Node> found;
        const QDBusMessage reply
            = call(node, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren"));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return found;
        // The reply is an array of (bus name, object path) structures, which Qt leaves undecoded.
        // It is read by hand, each structure opened and closed in step with the array.
        const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            Node child;
            QDBusObjectPath path;
            list.beginStructure();
            list >> child.service >> path;
            list.endStructure();
            child.path = path.path();
            found.append(child);
        }
        list.endArray();
        return found;
    }

    // Makes three blocking calls, one each for role, name and states. A reply without arguments
    // leaves its field empty.
    Exposed describe(const Node& node) const
    {
        Exposed exposed { node, {}, {}, {} };
        const QDBusMessage role
            = call(node, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRoleName"));
        if (!role.arguments().isEmpty())
            exposed.role = role.arguments().constFirst().toString();
        // The name is a D-Bus property, not a method, so it goes through the standard Properties
        // interface and comes back wrapped in a variant that has to be opened first.
        const QDBusMessage name = call(node, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"), { QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name") });
        if (!name.arguments().isEmpty())
            exposed.name = name.arguments().constFirst().value<QDBusVariant>().variant().toString();
        const QDBusMessage states
            = call(node, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetState"));
        if (!states.arguments().isEmpty()) {
            const QDBusArgument words = states.arguments().constFirst().value<QDBusArgument>();
            words >> exposed.states;
        }
        return exposed;
    }

    // Everything showing under the node, depth first.
    QList<Exposed> walk(const Node& root) const
    {
        QList<Exposed> found;
        QList<Node> pending { root };
        // The cap ends the walk on a tree that loops back on itself or keeps growing while it is
        // read.
        while (!pending.isEmpty() && found.size() < 2000) {
            const Node node = pending.takeFirst();
            const Exposed exposed = describe(node);
            found.append(exposed);
            // The node is already in the list at this point; what is skipped is its subtree. The
            // root is exempt, so the walk goes below the application node whatever states it
            // reports.
            if (!exposed.has(stateShowing) && node.path != root.path)
                continue;
            // Putting the children in front of what is pending makes the walk depth first: a root
            // with A and B, where A holds a1 and a2, gives root, A, a1, a2, B. The tests compare
            // names in this order.
            pending = children(node) + pending;
        }
        return found;
    }

    // The program's application node, once it has registered.
    std::optional<Node> application(const QString& name) const
    {
        // The registry's root object has the registered applications as its children.
        const Node registry { QStringLiteral("org.a11y.atspi.Registry"),
            QStringLiteral("/org/a11y/atspi/accessible/root") };
        for (const Node& app : children(registry)) {
            if (describe(app).name == name)
                return app;
        }
        return std::nullopt;
    }

    // DoAction takes an index, so the action's name is first looked up in the node's list,
    // ignoring case. The first match wins: with the actions Toggle and Press, "press" gives index
    // 1. The result is false if no action has that name, or if the program answers that it didn't
    // perform it.
    bool press(const Node& node, const QString& action) const
    {
        const QDBusMessage actions
            = call(node, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("GetActions"));
        if (actions.arguments().isEmpty())
            return false;
        const QDBusArgument list = actions.arguments().constFirst().value<QDBusArgument>();
        int index = 0;
        int found = -1;
        list.beginArray();
        while (!list.atEnd()) {
            QString actionName, description, keys;
            list.beginStructure();
            list >> actionName >> description >> keys;
            list.endStructure();
            if (found < 0 && actionName.compare(action, Qt::CaseInsensitive) == 0)
                found = index;
            // Counts the actions that don't match too, since the index is the position in the full
            // list.
            ++index;
        }
        list.endArray();
        if (found < 0)
            return false;
        const QDBusMessage done
            = call(node, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), { found });
        return !done.arguments().isEmpty() && done.arguments().constFirst().toBool();
    }

private:
    QDBusMessage call(const Node& node, const QString& interface, const QString& method,
        const QVariantList& arguments = {}) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(node.service, node.path, interface, method);
        message.setArguments(arguments);
        // Blocks without running the event loop, for up to 5 seconds. That can't deadlock on the
        // program under test, which answers from its own process. A timeout comes back as an error
        // message, not as an exception.
        return m_bus.call(message, QDBus::Block, 5000);
    }

    QDBusConnection m_bus;
};

// Starts the program anew for each test, with its own display, buses and home, and leaves `app`
// pointing at its application node. A skip or fatal failure in SetUp keeps the test body from
// running, but TearDown still runs and has to cope with whatever had been started by then.
class AtSpiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A machine without the needed display or bus programs skips the test instead of failing
        // it.
        if (!session.startDisplay() || !session.startBus())
            GTEST_SKIP() << session.why().toStdString();
        container.addFiles({ "Rain.wav", "Ocean Waves.mp3" });
        // Loop until stopped and auto shut-off on, continuous play off.
        sqliteRun(container.databaseFile(), preferences::createTableStatement);
        sqliteRun(container.databaseFile(), "INSERT INTO pref VALUES ('1', '0', '1', '30', '5', '1', '5')");

        QProcessEnvironment environment = session.environment();
        // Forces the X11 platform plugin, so that the window opens on the virtual display even if
        // the caller's environment names another platform.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Qt otherwise waits for the desktop to report that assistive technology is in use before
        // it exposes its tree, and here nothing reports that.
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        // Under the sanitizers the X keyboard library's reads within bounds are not
        // reported (see the suppression file).
        if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
            environment.insert(QStringLiteral("ASAN_OPTIONS"),
                environment.value(QStringLiteral("ASAN_OPTIONS"))
                    + QStringLiteral(":suppressions=" QT_TESTCASE_SOURCEDIR "/../.ci/sanitizers/asan.supp"));
        // No sound server is needed: the program plays to nowhere without one.
        environment.insert(QStringLiteral("PULSE_SERVER"),
            QStringLiteral("unix:") + container.home() + QStringLiteral("/none"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quorvale"),
            { QStringLiteral("--home"), container.home(), QStringLiteral("--verbose") });
        ASSERT_TRUE(program.waitForStarted(10000));

        // Accessibility has a bus of its own, whose address is asked for on the session bus. This
        // connection serves that one question.
        QDBusConnection sessionBus
            = QDBusConnection::connectToBus(session.busAddress(), QStringLiteral("at-spi-session"));
        const QDBusReply<QString> address = sessionBus.call(
            QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
        // Released before the reply is checked, so that the skip below doesn't leave the name
        // taken.
        QDBusConnection::disconnectFromBus(QStringLiteral("at-spi-session"));
        if (!address.isValid())
            GTEST_SKIP() << "no accessibility bus (at-spi2-core): "
                         << address.error().message().toStdString();
        client = std::make_unique<AtSpiClient>(address.value());
        ASSERT_TRUE(client->isConnected());
        // The wait also ends when the program exits, so a crash at startup is reported at once and
        // not after 30 seconds. The state is checked first below because it gives the more telling
        // message.
        const bool registered = QTest::qWaitFor(
            [this]() {
                return program.state() == QProcess::NotRunning
                    || client->application(QStringLiteral("quorvale")).has_value();
            },
            30000);
        ASSERT_EQ(program.state(), QProcess::Running) << "the program ended, status " << program.exitCode()
                                                      << ", on display " << session.display().toStdString();
        ASSERT_TRUE(registered) << "the program never registered on the accessibility bus";
        app = *client->application(QStringLiteral("quorvale"));
    }

    // The client is dropped before the program goes; it is still null if SetUp stopped early. The
    // program gets 10 seconds to quit by itself before it is killed, and the last wait lets the
    // killed process be collected before its QProcess is destroyed.
    void TearDown() override
    {
        client.reset();
        if (program.state() != QProcess::NotRunning) {
            program.terminate();
            if (!program.waitForFinished(10000))
                program.kill();
            program.waitForFinished();
        }
    }

    // The nodes with this role, once at least `count` of them show.
    QList<Exposed> waitForRole(const QString& role, int count) const
    {
        QList<Exposed> found;
        (void)QTest::qWaitFor(
            [&]() {
                // Each poll starts over; otherwise nodes found by earlier polls would be counted
                // again. On a timeout the last poll's nodes are returned, so the caller's
                // comparison shows what was really there.
                found.clear();
                for (const Exposed& node : client->walk(app)) {
                    if (node.role == role)
                        found.append(node);
                }
                return found.size() >= count;
            },
            20000);
        return found;
    }

    // Walks the tree once and doesn't wait, so call it after waitForRole() has seen the screen
    // appear. The name must match exactly, and the first match in walk order is returned.
    std::optional<Exposed> named(const QString& role, const QString& name) const
    {
        for (const Exposed& node : client->walk(app)) {
            if (node.role == role && node.name == name)
                return node;
        }
        return std::nullopt;
    }

    // Declared before the program and so destroyed after it: the display and the bus outlast the
    // process that uses them.
    testdesktop::DesktopSession session;
    TestContainer container;
    QProcess program;
    // Created late, because the bus address is known only once the session is running.
    std::unique_ptr<AtSpiClient> client;
    Node app;
};

// What the tree shows, for a failure's message.
std::string dump(const QList<Exposed>& nodes)
{
    QStringList lines;
    for (const Exposed& node : nodes)
        lines.append(node.role + QStringLiteral(": ") + node.name);
    return lines.join(u'\n').toStdString();
}

QStringList namesOf(const QList<Exposed>& nodes)
{
    QStringList names;
    for (const Exposed& node : nodes)
        names.append(node.name);
    return names;
}

TEST_F(AtSpiTest, SwitchesReadAsCheckBoxesWithTheirStateAndTheOtherControlsAsBefore)
{
    // The list screen: rows and buttons.
    EXPECT_EQ(namesOf(waitForRole(QStringLiteral("list item"), 2)), (QStringList { "Ocean Waves", "Rain" }));
    const std::optional<Exposed> settings = named(QStringLiteral("push button"), QStringLiteral("Settings"));
    ASSERT_TRUE(settings.has_value()) << dump(client->walk(app));
    EXPECT_TRUE(named(QStringLiteral("push button"), QStringLiteral("Random")).has_value());
    EXPECT_TRUE(named(QStringLiteral("list"), QStringLiteral("Sounds")).has_value());
    ASSERT_TRUE(client->press(settings->node, QStringLiteral("Press")));

    // The settings screen: three check boxes named as the switches, checked as stored.
    const QList<Exposed> boxes = waitForRole(QStringLiteral("check box"), 3);
    // Fatal on a mismatch, because the checks below index the three boxes.
    ASSERT_EQ(namesOf(boxes),
        (QStringList { "Loop until stopped", "Guessing game (continuous play)", "Auto shut-off" }));
    EXPECT_TRUE(boxes.at(0).has(stateChecked));
    EXPECT_FALSE(boxes.at(1).has(stateChecked));
    EXPECT_TRUE(boxes.at(2).has(stateChecked));
    // No switch may also appear as a push button of the same name, which would have it read out
    // twice.
    for (const Exposed& node : client->walk(app))
        EXPECT_FALSE(node.role == QLatin1String("push button") && namesOf(boxes).contains(node.name))
            << node.name.toStdString();

    // Toggled through AT-SPI, the state read back follows.
    ASSERT_TRUE(client->press(boxes.at(1).node, QStringLiteral("Toggle")));
    // `boxes` still holds the old states, so the node is described afresh, and repeatedly, since
    // the change happens in another process.
    EXPECT_TRUE(
        QTest::qWaitFor([&]() { return client->describe(boxes.at(1).node).has(stateChecked); }, 5000));

    EXPECT_TRUE(named(QStringLiteral("slider"), QStringLiteral("Shut-off minutes")).has_value());
    EXPECT_TRUE(named(QStringLiteral("slider"), QStringLiteral("Shut-off seconds")).has_value());
    EXPECT_TRUE(named(QStringLiteral("text"), QStringLiteral("Reveal after (seconds)")).has_value())
        << dump(client->walk(app));
}

} // namespace
