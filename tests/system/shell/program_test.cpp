#include "support/Container.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

} // namespace
