// Resident memory while the program loops an MP3 through the queue engine, against
// the minimal Qt Widgets list program (../startup) showing the same directory. Both
// run as whole processes on the offscreen platform; each prints its resident memory
// after the same time, and the figure is the ratio. Goal: at most 1.3 x. Sound goes
// to a private sound server with a null sink when one is installed, as it would for
// a user, and else to the program's own null sink.
#include "../startup/Spawn.h"
#include "support/PulseServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

long field(const QByteArray& output, const char* name)
{
    const QRegularExpression pattern(QStringLiteral("%1 (-?\\d+)").arg(QLatin1String(name)));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(output));
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    const QString row = QStringLiteral("Ocean Waves");
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("Documents"));
    QDir(home.path()).mkpath(QStringLiteral("Quorvale.app"));
    const QString appDir = home.path() + QStringLiteral("/Quorvale.app");
    const QDir bundled(QStringLiteral(QUORVALE_BUILD_APP_DIR));
    for (const QString& name : bundled.entryList(QDir::Files))
        QFile::copy(bundled.filePath(name), appDir + u'/' + name);
    if (!QFile::exists(appDir + u'/' + row + QStringLiteral(".mp3"))) {
        std::fprintf(stderr, "no bundled \"%s.mp3\" in %s\n", qPrintable(row), QUORVALE_BUILD_APP_DIR);
        return 1;
    }
    // The queue engine, which loops.
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(home.path() + QStringLiteral("/Documents/_settings.db")).constData(), &db);
    sqlite3_exec(db,
        "CREATE TABLE pref ('play' CHAR(1), 'cplay' CHAR(1), 'auto' CHAR(1), 'seconds' CHAR(2), 'minutes' "
        "CHAR(3), "
        "'webviewer' CHAR(1), 'delay' CHAR(4)); INSERT INTO pref VALUES ('1', '1', '0', '0', '0', '1', '5')",
        nullptr, nullptr, nullptr);
    sqlite3_close(db);

    // The sound tests' private server, PulseAudio unless QUORVALE_TEST_SOUND_SERVER
    // says pipewire.
    testaudio::PulseServer server;
    const bool serverStarted = server.start();
    QStringList environment { QStringLiteral("QT_QPA_PLATFORM=offscreen"),
        QStringLiteral("QUORVALE_PROBE=memory"), QStringLiteral("QUORVALE_PROBE_ROW=") + row,
        QStringLiteral("QUORVALE_PROBE_SECONDS=%1").arg(seconds) };
    if (serverStarted)
        environment.append(QStringLiteral("PULSE_SERVER=") + server.address());

    const SpawnResult q = spawnAndTime(
        QStringLiteral(QUORVALE_PROBE), { QStringLiteral("--home"), home.path() }, environment);
    const SpawnResult p = spawnAndTime(QStringLiteral(MINIMAL_LIST), { appDir }, environment);
    const long qRss = field(q.output, "rss-kib"), qPeak = field(q.output, "peak-kib");
    const long pRss = field(p.output, "rss-kib"), pPeak = field(p.output, "peak-kib");
    const long frames = field(q.output, "frames-played");
    if (!q.ok || !p.ok || qRss <= 0 || pRss <= 0 || frames <= 0) {
        std::fprintf(
            stderr, "a run failed or played nothing:\n%s\n%s\n", q.output.constData(), p.output.constData());
        return 1;
    }
    std::printf("resident memory after %d s looping \"%s.mp3\" (%ld frames played, %s):\n", seconds,
        qPrintable(row), frames,
        field(q.output, "server-streams") > 0
            ? qPrintable(QStringLiteral("through a %1 server").arg(server.name()))
            : "into the null sink");
    std::printf("  Quorvale %ld KiB, minimal Qt list %ld KiB: %.2f x (goal: at most 1.3 x)\n", qRss, pRss,
        static_cast<double>(qRss) / static_cast<double>(pRss));
    std::printf("  peak: Quorvale %ld KiB, minimal Qt list %ld KiB: %.2f x\n", qPeak, pPeak,
        static_cast<double>(qPeak) / static_cast<double>(pPeak));
    return 0;
}
