// Start-up to the first painted main screen with 10,000 sounds in the application
// directory, against a minimal Qt Widgets program that lists the same directory in
// one list. Both run as whole processes on the offscreen platform, alternately,
// several times; the figure is the ratio of the median wall times, from the spawn
// to the end right after the first paint. Goal: at most 1.5 x.
#include "Spawn.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    constexpr int sounds = 10000;
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("Documents"));
    QDir(home.path()).mkpath(QStringLiteral("Quorvale.app"));
    const QString appDir = home.path() + QStringLiteral("/Quorvale.app");
    // The list shows names only, so the files can be empty.
    for (int i = 0; i < sounds; ++i) {
        const QString name = QStringLiteral("%1/Sound %2.%3")
                                 .arg(appDir)
                                 .arg(i, 5, 10, QLatin1Char('0'))
                                 .arg(i % 3 ? "wav" : "mp3");
        const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            std::perror("open");
            return 1;
        }
        ::close(fd);
    }

    const QStringList environment { QStringLiteral("QT_QPA_PLATFORM=offscreen"),
        QStringLiteral("QUORVALE_PROBE=startup") };
    const QStringList quorvaleArguments { QStringLiteral("--home"), home.path() };
    const QStringList peerArguments { appDir };
    // One unmeasured start of each: the first start makes the preferences
    // database, and both find the files and libraries in the page cache afterwards.
    if (!spawnAndTime(QStringLiteral(QUORVALE_PROBE), quorvaleArguments, environment).ok
        || !spawnAndTime(QStringLiteral(MINIMAL_LIST), peerArguments, environment).ok) {
        std::fprintf(stderr, "a warm-up start failed\n");
        return 1;
    }
    std::vector<double> quorvale, peer;
    for (int i = 0; i < rounds; ++i) {
        const SpawnResult q = spawnAndTime(QStringLiteral(QUORVALE_PROBE), quorvaleArguments, environment);
        const SpawnResult p = spawnAndTime(QStringLiteral(MINIMAL_LIST), peerArguments, environment);
        if (!q.ok || !p.ok) {
            std::fprintf(stderr, "round %d: a start failed\n", i);
            return 1;
        }
        quorvale.push_back(q.seconds);
        peer.push_back(p.seconds);
    }
    const double q = median(quorvale), p = median(peer);
    std::printf(
        "start-up to the first painted main screen, %d sounds, median of %d starts each:\n", sounds, rounds);
    std::printf("  Quorvale %.1f ms, minimal Qt list %.1f ms: %.2f x (goal: at most 1.5 x)\n", q * 1000,
        p * 1000, q / p);
    return 0;
}
