// The program's looping player alone, with no window: plays one file through
// AudioPlayer on the event loop, into the sound server, as a tapped row does. The
// sound benchmark runs it as a process of its own and reads its CPU time and
// context switches from /proc.
//
//   loop_player FILE [--play]
//
// --play starts the loop at once. Lines on standard input: "play" makes a new player
// and plays the file (a tap), "stop" stops and lets go of the player (Stop/Pause);
// each is answered on standard output with "tap NS" or "stop NS", the
// CLOCK_MONOTONIC time in nanoseconds taken just before the call, so that the moment
// can be found in a recording of the server. End of input ends the program.
#include "platform/foundation/URL.h"
#include "system/player/AudioPlayer.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

long long monotonicNanoseconds()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

class LoopPlayer {
public:
    explicit LoopPlayer(const QString& path)
        : m_url(NSURL::fileURLWithPath(path))
    {
    }

    void tap()
    {
        std::printf("tap %lld\n", monotonicNanoseconds());
        std::fflush(stdout);
        m_player.reset();
        m_player = std::make_unique<AudioPlayer>();
        if (m_player->initWithURL(m_url.get()))
            m_player->play();
    }

    void stop()
    {
        std::printf("stop %lld\n", monotonicNanoseconds());
        std::fflush(stdout);
        if (m_player)
            m_player->stop();
        m_player.reset();
    }

    // One read of standard input; false at its end.
    bool readCommands()
    {
        char buffer[256];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0)
            return false;
        m_pending.append(buffer, std::size_t(count));
        for (std::size_t end; (end = m_pending.find('\n')) != std::string::npos;) {
            const std::string line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            if (line == "play")
                tap();
            else if (line == "stop")
                stop();
        }
        return true;
    }

private:
    std::shared_ptr<NSURL> m_url;
    std::unique_ptr<AudioPlayer> m_player;
    std::string m_pending;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: loop_player FILE [--play]\n");
        return 2;
    }
    LoopPlayer player(arguments.at(1));
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        if (!player.readCommands()) {
            input.setEnabled(false);
            player.stop();
            QCoreApplication::quit();
        }
    });
    if (arguments.contains(QStringLiteral("--play")))
        player.tap();
    return app.exec();
}
