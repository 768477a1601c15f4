// The suspend inhibitor against stand-ins on private buses: the desktop portal
// (org.freedesktop.portal.Desktop with org.freedesktop.portal.Inhibit) and, where no
// portal answers, logind (org.freedesktop.login1). Each stand-in serves on a
// connection of its own to the bus, so the calls cross the bus as they would to
// the real services.
#include "platform/desktop/SuspendInhibitor.h"
#include "support/SessionBus.h"
#include "support/StandInPortal.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QTest>
#include <QTranslator>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

namespace {

// logind's Inhibit: hands out one end of a pipe and watches the other; the
// inhibition lasts while a copy of the end it handed out is open anywhere.
class StandInLogind : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    ~StandInLogind() override
    {
        for (int fd : m_watched)
            ::close(fd);
    }

    QStringList whats;
    QStringList modes;

    // Open inhibitions: read ends whose write end is still open somewhere.
    int held()
    {
        int open = 0;
        for (int fd : m_watched) {
            pollfd p { fd, POLLIN, 0 };
            if (::poll(&p, 1, 0) == 0)
                ++open; // no hang-up yet
        }
        return open;
    }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString&, const QString&, const QString& mode)
    {
        whats.append(what);
        modes.append(mode);
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return {};
        m_watched.append(ends[0]);
        QDBusUnixFileDescriptor handed(ends[1]); // a copy goes out with the reply
        ::close(ends[1]);
        return handed;
    }

private:
    QList<int> m_watched;
};

class SuspendInhibitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.start());
        client = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("client%1").arg(++connections)));
        ASSERT_TRUE(client->isConnected());
    }
    void TearDown() override
    {
        inhibitor.reset();
        for (const QString& name : names)
            QDBusConnection::disconnectFromBus(name);
        QDBusConnection::disconnectFromBus(client->name());
    }

    QDBusConnection serviceConnection(const QString& service)
    {
        const QString name = QStringLiteral("service%1").arg(++connections);
        QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), name);
        names.append(name);
        EXPECT_TRUE(connection.registerService(service));
        return connection;
    }

    void offerPortal()
    {
        QDBusConnection connection = serviceConnection(QStringLiteral("org.freedesktop.portal.Desktop"));
        portal = std::make_unique<testbus::StandInPortal>(connection);
        connection.registerObject(
            QStringLiteral("/org/freedesktop/portal/desktop"), portal.get(), QDBusConnection::ExportAllSlots);
    }

    void offerLogind()
    {
        QDBusConnection connection = serviceConnection(QStringLiteral("org.freedesktop.login1"));
        logind = std::make_unique<StandInLogind>();
        connection.registerObject(
            QStringLiteral("/org/freedesktop/login1"), logind.get(), QDBusConnection::ExportAllSlots);
    }

    void makeInhibitor(bool withSystemBus)
    {
        inhibitor = std::make_unique<desktop::SuspendInhibitor>(
            *client, withSystemBus ? std::optional<QDBusConnection>(*client) : std::nullopt);
    }

    testbus::PrivateSessionBus bus;
    std::unique_ptr<QDBusConnection> client;
    QStringList names;
    std::unique_ptr<testbus::StandInPortal> portal;
    std::unique_ptr<StandInLogind> logind;
    std::unique_ptr<desktop::SuspendInhibitor> inhibitor;
    static inline int connections = 0;
};

} // namespace

// Held through the portal, for suspend only (never idle: the screen still blanks),
// with a reason; let go with Close within a second; held again on the next ask.
TEST_F(SuspendInhibitorTest, ThePortalHoldsSuspendOnlyAndCloseReleasesIt)
{
    offerPortal();
    offerLogind(); // there, but not asked while the portal answers
    makeInhibitor(true);
    inhibitor->setHeld(true);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return inhibitor->way() == desktop::SuspendInhibitor::Way::Portal; }, 5000));
    ASSERT_EQ(portal->inhibitions.size(), 1);
    EXPECT_EQ(portal->inhibitions[0].flags, 4u);
    EXPECT_EQ(portal->inhibitions[0].flags & 8u, 0u);
    EXPECT_FALSE(portal->inhibitions[0].options.value(QStringLiteral("reason")).toString().isEmpty());
    inhibitor->setHeld(true); // asked again: nothing more
    QTest::qWait(100);
    EXPECT_EQ(portal->inhibitions.size(), 1);
    EXPECT_TRUE(logind->whats.isEmpty());

    inhibitor->setHeld(false);
    EXPECT_EQ(inhibitor->way(), desktop::SuspendInhibitor::Way::None);
    EXPECT_TRUE(QTest::qWaitFor([&] { return portal->inhibitions[0].released; }, 1000));
    EXPECT_EQ(portal->inhibitions[0].how, QStringLiteral("Close"));

    inhibitor->setHeld(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal->inhibitions.size() == 2; }, 5000));
    inhibitor->releaseNow(); // as at the program's end: told before it returns
    EXPECT_TRUE(QTest::qWaitFor([&] { return portal->inhibitions[1].released; }, 1000));
}

// The desktop shows the reason to the user, so it comes from the catalogue
// installed when the hold is asked for, not from the one at start-up.
TEST_F(SuspendInhibitorTest, ThePortalIsGivenTheReasonInTheUsersLanguage)
{
    class German : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            if (qstrcmp(context, "SuspendInhibitor") == 0 && qstrcmp(source, "A sound is playing") == 0)
                return QStringLiteral("Ein Klang wird abgespielt");
            return {};
        }
    } german;
    offerPortal();
    makeInhibitor(true);
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    inhibitor->setHeld(true);
    const bool held
        = QTest::qWaitFor([&] { return inhibitor->way() == desktop::SuspendInhibitor::Way::Portal; }, 5000);
    QCoreApplication::removeTranslator(&german);
    ASSERT_TRUE(held);
    ASSERT_EQ(portal->inhibitions.size(), 1);
    EXPECT_EQ(portal->inhibitions[0].options.value(QStringLiteral("reason")).toString(),
        QStringLiteral("Ein Klang wird abgespielt"));
    inhibitor->setHeld(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return portal->inhibitions[0].released; }, 1000));
}

// Let go while the portal has not answered yet: the answer is released at once.
TEST_F(SuspendInhibitorTest, ReleasedBeforeThePortalAnswersIsReleasedWhenItDoes)
{
    offerPortal();
    makeInhibitor(false);
    inhibitor->setHeld(true);
    inhibitor->setHeld(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal->inhibitions.size() == 1; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return portal->inhibitions[0].released; }, 1000));
    EXPECT_EQ(inhibitor->way(), desktop::SuspendInhibitor::Way::None);
}

// Where no portal answers: logind's "sleep" lock in block mode, let go by closing
// its descriptor.
TEST_F(SuspendInhibitorTest, WithoutAPortalLogindHoldsSleepUntilReleased)
{
    offerLogind();
    makeInhibitor(true);
    inhibitor->setHeld(true);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return inhibitor->way() == desktop::SuspendInhibitor::Way::Logind; }, 5000));
    EXPECT_EQ(logind->whats, QStringList { QStringLiteral("sleep") });
    EXPECT_EQ(logind->modes, QStringList { QStringLiteral("block") });
    EXPECT_EQ(logind->held(), 1);
    inhibitor->setHeld(false);
    EXPECT_EQ(logind->held(), 0);
}

// Neither answers: nothing is held, nothing hangs, and asking again after letting
// go asks again.
TEST_F(SuspendInhibitorTest, WithNeitherNothingIsHeldAndNothingWaits)
{
    makeInhibitor(true);
    inhibitor->setHeld(true);
    QTest::qWait(300);
    EXPECT_EQ(inhibitor->way(), desktop::SuspendInhibitor::Way::None);
    inhibitor->setHeld(false);
    offerPortal();
    inhibitor->setHeld(true);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return inhibitor->way() == desktop::SuspendInhibitor::Way::Portal; }, 5000));
}

// A crash: the program's bus connection goes, and with it what it held.
TEST_F(SuspendInhibitorTest, AConnectionThatGoesReleasesWhatItHeld)
{
    offerPortal();
    makeInhibitor(false);
    inhibitor->setHeld(true);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return inhibitor->way() == desktop::SuspendInhibitor::Way::Portal; }, 5000));
    inhibitor.reset(); // without a word to the portal, as a killed program
    const QString name = client->name();
    client.reset(); // the last share in the connection: it closes
    QDBusConnection::disconnectFromBus(name);
    EXPECT_TRUE(QTest::qWaitFor([&] { return portal->inhibitions[0].released; }, 2000));
    EXPECT_EQ(portal->inhibitions[0].how, QStringLiteral("name gone"));
    client = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(bus.address(), QStringLiteral("client%1").arg(++connections)));
}

#include "suspend_inhibitor_test.moc"
