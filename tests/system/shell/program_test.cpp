#include "support/Container.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The program as a user starts it: the executable beside this test in the build
// tree.
struct ProgramRun {
    int status = -1;
    QString out;
    QString err;
};

ProgramRun runProgram(
    const QStringList& arguments, const QProcessEnvironment& environment, int timeoutMs = 60000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quorvale"), arguments);
    ProgramRun run;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    return environment;
}

TEST(ProgramTest, HelpAndVersionAnswerAsGnuProgramsDoWithoutADisplay)
{
    const ProgramRun help = runProgram({ QStringLiteral("--help") }, withoutDisplay());
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: quorvale [options]"))) << help.out.toStdString();
    for (const char* option : { "--home <DIR>", "--capture <FILE>", "--verbose", "--version" })
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(option))) << option;
    EXPECT_FALSE(help.out.contains(QStringLiteral("screenshots")));

    const ProgramRun version = runProgram({ QStringLiteral("--version") }, withoutDisplay());
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QStringLiteral("quorvale " QUORVALE_VERSION "\n"));

    const ProgramRun wrong = runProgram({ QStringLiteral("--no-such-option") }, withoutDisplay());
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("--help")));
}

TEST(ProgramTest, WithoutADisplayItSaysHowToRunAndExitsWithOne)
{
    const ProgramRun run = runProgram({}, withoutDisplay());
    EXPECT_EQ(run.status, 1); // not a toolkit abort
    EXPECT_TRUE(run.err.contains(QStringLiteral("xvfb-run")));
    EXPECT_TRUE(run.err.contains(QStringLiteral("QT_QPA_PLATFORM=offscreen")));
    EXPECT_TRUE(run.out.isEmpty());
}

TEST(ProgramTest, TheRealWindowStartsProvisionsTheContainerAndIsPhotographed)
{
    QTemporaryDir home;
    QTemporaryDir shots;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString capture = shots.filePath(QStringLiteral("heard.wav"));
    const ProgramRun run
        = runProgram({ QStringLiteral("--home"), home.path(), QStringLiteral("--screenshots"), shots.path(),
                         QStringLiteral("--capture"), capture },
            environment);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString(); // nothing logged without --verbose
    EXPECT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral("Documents/_settings.db"))));
    EXPECT_FALSE(QDir(home.filePath(QStringLiteral("Quorvale.app"))).isEmpty());
    for (const char* screen : { "list", "list-marked", "settings", "settings-timer", "help", "about" }) {
        const QImage image(shots.filePath(QString::fromLatin1(screen) + QStringLiteral(".png")));
        EXPECT_EQ(image.size(), QSize(360, 640)) << screen;
    }
    QFile heard(capture);
    ASSERT_TRUE(heard.open(QIODevice::ReadOnly)); // --capture made its WAV file
    EXPECT_TRUE(heard.read(12).startsWith("RIFF"));
    const QList<QStringList> rows = sqliteRows(home.filePath(QStringLiteral("Documents/_settings.db")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.constFirst().at(2), QStringLiteral("1")); // the tour turned auto shut-off on
}

// The running program on one container: started offscreen with diagnostics on, and
// ended (SIGTERM) when the test is done with it.
class RunningProgram {
public:
    explicit RunningProgram(const QString& home)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(environment);
        m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quorvale"),
            { QStringLiteral("--home"), home, QStringLiteral("--verbose") });
        m_process.waitForStarted();
    }
    ~RunningProgram()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished();
    }
    qint64 pid() const { return m_process.processId(); }
    bool running() { return !m_process.waitForFinished(50) && m_process.state() == QProcess::Running; }
    // Waits up to `ms` for a line on standard error that holds `text`.
    bool saysWithin(const QString& text, int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_err.contains(text) && timer.elapsed() < ms && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(100);
            m_err += QString::fromLocal8Bit(m_process.readAllStandardError());
        }
        return m_err.contains(text);
    }

private:
    QProcess m_process;
    QString m_err;
};

// How long the running program may take to answer a second start. It answers once
// its event loop gets to the request, which a loaded machine (a sanitizer build
// beside other work) may put off for seconds: what is tested is that it answers,
// and that the second start ends at once.
constexpr int kAnswerMilliseconds = 30000;

// Waits until a started program has shown its list: its database start has made the
// settings file.
bool listShownWithin(const QString& home, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!QFileInfo::exists(home + QStringLiteral("/Documents/_settings.db")) && timer.elapsed() < ms)
        QThread::msleep(20);
    return QFileInfo::exists(home + QStringLiteral("/Documents/_settings.db"));
}

// A second start on a container that a running program holds would write the same
// settings file beside it: it shows the running window instead and ends at once,
// with status 0. A start on another container runs beside it.
TEST(ProgramTest, ASecondStartOnTheSameContainerRaisesTheRunningWindowAndEnds)
{
    QTemporaryDir home;
    QTemporaryDir otherHome;
    RunningProgram first(home.path());
    ASSERT_TRUE(listShownWithin(home.path(), 30000));
    ASSERT_TRUE(first.running());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QElapsedTimer timer;
    timer.start();
    const ProgramRun second = runProgram({ QStringLiteral("--home"), home.path() }, environment, 10000);
    EXPECT_EQ(second.status, 0) << second.err.toStdString();
    EXPECT_LT(timer.elapsed(), 5000) << "ms for the second start to end";
    EXPECT_TRUE(first.saysWithin(QStringLiteral("asked for the window"), kAnswerMilliseconds));
    EXPECT_TRUE(first.running());

    RunningProgram beside(otherHome.path());
    EXPECT_TRUE(listShownWithin(otherHome.path(), 30000));
    EXPECT_TRUE(beside.running());
    EXPECT_TRUE(first.running());
}

} // namespace

namespace {

// The single-instance files replaced while the first program runs: the lock file by
// a dangling link, the FIFO by a regular file. A second start is still kept out. A
// first that cannot answer (stopped) is not reached through the FIFO that the
// second start makes anew: the second says so on standard error and ends with 1,
// showing no window of its own. Once the first runs again it listens on that FIFO.
TEST(ProgramTest, ASecondStartThatCannotReachTheRunningOneSaysSoAndShowsNoWindow)
{
    QTemporaryDir home;
    RunningProgram first(home.path());
    ASSERT_TRUE(listShownWithin(home.path(), 30000));
    const QByteArray lock = QFile::encodeName(home.filePath(QStringLiteral(".quorvale.lock")));
    const QByteArray channel = QFile::encodeName(home.filePath(QStringLiteral(".quorvale.raise")));
    ASSERT_EQ(::unlink(lock.constData()), 0);
    ASSERT_EQ(::symlink("/nonexistent/quorvale.lock", lock.constData()), 0);

    ASSERT_EQ(::kill(static_cast<pid_t>(first.pid()), SIGSTOP), 0);
    ASSERT_EQ(::unlink(channel.constData()), 0);
    {
        QFile file(QFile::decodeName(channel));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const ProgramRun unreachable = runProgram({ QStringLiteral("--home"), home.path() }, environment, 10000);
    ::kill(static_cast<pid_t>(first.pid()), SIGCONT);
    EXPECT_EQ(unreachable.status, 1);
    EXPECT_TRUE(unreachable.err.contains(QStringLiteral("could not be asked to show its window")))
        << unreachable.err.toStdString();

    // The first, running again, notices the FIFO made anew and listens on it.
    EXPECT_TRUE(first.saysWithin(QStringLiteral("listening anew"), 10000));
    const ProgramRun reached = runProgram({ QStringLiteral("--home"), home.path() }, environment, 10000);
    EXPECT_EQ(reached.status, 0) << reached.err.toStdString();
    EXPECT_TRUE(reached.err.isEmpty()) << reached.err.toStdString();
    EXPECT_TRUE(first.saysWithin(QStringLiteral("asked for the window"), kAnswerMilliseconds));
    EXPECT_TRUE(first.running());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/nonexistent/quorvale.lock")));
}

} // namespace
