// The program's looping player alone, with no window: plays one file through
// AudioPlayer on the event loop, into the sound server, as a tapped row does; or
// several at once as the mix plays them, each a player whose queue joins the first
// one's output. The sound benchmark runs it as a process of its own and reads its
// CPU time and context switches from /proc.
//
//   loop_player FILE [MORE...] [--play]
//
// --play starts the loop at once (every file, as one mix). Lines on standard input:
// "play" makes a new player and plays the first file (a tap), "stop" stops and lets
// go of every player (Stop/Pause); "add" adds the next file to what plays, as the
// mix adds a sound, and "drop" takes the last added out again. Each is answered on
// standard output with "tap NS", "stop NS", "add NS" or "drop NS", the
// CLOCK_MONOTONIC time in nanoseconds taken just before the call, so that the
// moment can be found in a recording of the server. End of input ends the program.
#include "platform/audio/AudioOutput.h"
#include "platform/foundation/URL.h"
#include "system/player/AudioPlayer.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

long long monotonicNanoseconds()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

class LoopPlayer {
public:
    explicit LoopPlayer(const QStringList& paths)
    {
        for (const QString& path : paths)
            m_urls.push_back(NSURL::fileURLWithPath(path));
    }

    void tap()
    {
        stamp("tap");
        m_players.clear();
        start(0);
    }

    // Every file at once, as a mix.
    void playAll()
    {
        for (std::size_t i = 0; i < m_urls.size(); ++i)
            start(i);
    }

    void stop()
    {
        stamp("stop");
        for (const std::unique_ptr<AudioPlayer>& player : m_players)
            player->stop();
        m_players.clear();
    }

    void add()
    {
        stamp("add");
        if (!m_players.empty() && m_players.size() < m_urls.size())
            start(m_players.size());
    }

    void drop()
    {
        stamp("drop");
        if (m_players.size() > 1) {
            m_players.back()->stop();
            m_players.pop_back();
        }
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
            else if (line == "add")
                add();
            else if (line == "drop")
                drop();
        }
        return true;
    }

private:
    static void stamp(const char* what)
    {
        std::printf("%s %lld\n", what, monotonicNanoseconds());
        std::fflush(stdout);
    }

    // The file's player, joining the first player's output as a mix's sound does.
    void start(std::size_t file)
    {
        auto player = std::make_unique<AudioPlayer>();
        if (!player->initWithURL(m_urls[file].get()))
            return;
        if (!m_players.empty())
            audio::joinOutput(player->queueObject(), m_players.front()->queueObject());
        player->play();
        m_players.push_back(std::move(player));
    }

    std::vector<std::shared_ptr<NSURL>> m_urls;
    std::vector<std::unique_ptr<AudioPlayer>> m_players;
    std::string m_pending;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QStringList files = arguments.mid(1);
    files.removeAll(QStringLiteral("--play"));
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: loop_player FILE [MORE...] [--play]\n");
        return 2;
    }
    LoopPlayer player(files);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        if (!player.readCommands()) {
            input.setEnabled(false);
            player.stop();
            QCoreApplication::quit();
        }
    });
    if (arguments.contains(QStringLiteral("--play")))
        player.playAll();
    return app.exec();
}
