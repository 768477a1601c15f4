// What looping a sound costs where the user feels it: the program's looping player
// (loop_player: AudioPlayer into the real server sink, no window) against paplay on
// the same WAV and mpg123 on the same MP3, one at a time through one private sound
// server with a null sink. For each, over a steady window after a warm-up: CPU
// seconds per hour of sound of the player process and of the server process, and
// context switches per second (voluntary + involuntary, every thread), all read
// from /proc. Then, from the server's monitor recorded with parec, the time from a
// tap to the first sound and from a stop to silence, on CLOCK_MONOTONIC, the clock
// the player stamps its taps and stops with. Every figure printed is measured in
// this run. Then a mix of four WAV loops (one stream, summed by the program)
// against the first of them alone, and the time from adding a sound to a playing
// mix to its first sound.
//
//   sound_cost_bench [--window=S] [--warmup=S] [--rounds=N] [--server=pulseaudio|pipewire]
//                    [--recorder-latency-ms=N]
//
// On PipeWire, pw-play (in a shell loop) is measured too, and the stop is set
// beside a SIGKILLed paplay's on both servers.
//
// CPU time is the sum of each live thread's time on a CPU (/proc/PID/task/*/schedstat,
// nanoseconds); /proc/PID/stat's utime + stime, in 10 ms ticks, is printed beside it.
#include "BenchSound.h"
#include "support/PulseServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using benchsound::kRate;

long long monotonicNanoseconds()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

struct Usage {
    double cpuSeconds = 0; // live threads' schedstat
    double tickSeconds = 0; // the process's utime + stime
    long long switches = 0;
};

QByteArray readProc(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

long long statusField(const QByteArray& status, const char* name)
{
    const qsizetype at = status.indexOf(name);
    if (at < 0)
        return 0;
    const qsizetype from = at + qsizetype(std::strlen(name));
    return status.mid(from, status.indexOf('\n', from) - from).trimmed().toLongLong();
}

Usage usageOf(const std::vector<qint64>& pids)
{
    static const double tick = double(sysconf(_SC_CLK_TCK));
    Usage usage;
    for (const qint64 pid : pids) {
        const QString proc = QStringLiteral("/proc/%1").arg(pid);
        const QByteArray stat = readProc(proc + QStringLiteral("/stat"));
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 13) // state is field 3, utime 14, stime 15
            usage.tickSeconds += double(fields[11].toLongLong() + fields[12].toLongLong()) / tick;
        for (const QString& task :
            QDir(proc + QStringLiteral("/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString dir = proc + QStringLiteral("/task/") + task;
            usage.cpuSeconds
                += double(readProc(dir + QStringLiteral("/schedstat")).split(' ').value(0).toLongLong())
                * 1e-9;
            const QByteArray status = readProc(dir + QStringLiteral("/status"));
            usage.switches += statusField(status, "voluntary_ctxt_switches:")
                + statusField(status, "nonvoluntary_ctxt_switches:");
        }
    }
    return usage;
}

// The process and its descendants (a shell loop's player).
std::vector<qint64> treeOf(qint64 pid)
{
    std::vector<qint64> tree { pid };
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const QString proc = QStringLiteral("/proc/%1/task").arg(tree[i]);
        for (const QString& task : QDir(proc).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            for (const QByteArray& child :
                readProc(proc + u'/' + task + QStringLiteral("/children")).split(' ')) {
                if (const qint64 id = child.trimmed().toLongLong(); id > 0)
                    tree.push_back(id);
            }
        }
    }
    return tree;
}

struct Cost {
    QString name;
    double playerCpu = 0; // seconds per hour of sound
    double playerTicks = 0;
    double serverCpu = 0;
    double playerWakeups = 0; // per second
    double serverWakeups = 0;
    bool measured = false;
};

int serverStreams(const testaudio::PulseServer& server)
{
    QProcess pactl;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), server.address());
    pactl.setProcessEnvironment(environment);
    pactl.start(QStringLiteral("pactl"),
        { QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs") });
    pactl.waitForFinished(5000);
    return int(pactl.readAllStandardOutput().count('\n'));
}

QProcessEnvironment playerEnvironment(const testaudio::PulseServer& server)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    server.pointAt(environment);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

void end(QProcess& process)
{
    process.closeWriteChannel(); // loop_player ends at the end of its input
    if (!process.waitForFinished(1000)) {
        process.terminate();
        if (!process.waitForFinished(3000))
            process.kill();
        process.waitForFinished(3000);
    }
}

// Plays with one player for the warm-up and the window, and reads what the player
// and the server spent in the window.
Cost measure(const QString& name, const QString& program, const QStringList& arguments,
    const testaudio::PulseServer& server, double warmup, double window)
{
    Cost cost;
    cost.name = name;
    QProcess player;
    player.setProcessEnvironment(playerEnvironment(server));
    player.setStandardOutputFile(QProcess::nullDevice());
    player.start(program, arguments);
    if (!player.waitForStarted(5000)) {
        std::fprintf(stderr, "%s: could not start %s\n", qPrintable(name), qPrintable(program));
        return cost;
    }
    QThread::usleep((unsigned long)(warmup * 1e6));
    const int streams = serverStreams(server);
    const std::vector<qint64> playerPid = treeOf(player.processId());
    const Usage p0 = usageOf(playerPid), s0 = usageOf(server.processIds());
    const long long t0 = monotonicNanoseconds();
    QThread::usleep((unsigned long)(window * 1e6));
    const Usage p1 = usageOf(playerPid), s1 = usageOf(server.processIds());
    const double seconds = double(monotonicNanoseconds() - t0) * 1e-9;
    const bool stillPlaying = testaudio::processRunning(player.processId());
    const int streamsAtTheEnd = serverStreams(server);
    end(player);
    if (streams != 1 || streamsAtTheEnd != 1 || !stillPlaying) {
        std::fprintf(stderr, "%s: %s (%d streams on the server, then %d)\n", qPrintable(name),
            stillPlaying ? "did not play through the server" : "ended before the window did", streams,
            streamsAtTheEnd);
        return cost;
    }
    cost.playerCpu = (p1.cpuSeconds - p0.cpuSeconds) * 3600.0 / seconds;
    cost.playerTicks = (p1.tickSeconds - p0.tickSeconds) * 3600.0 / seconds;
    cost.serverCpu = (s1.cpuSeconds - s0.cpuSeconds) * 3600.0 / seconds;
    cost.playerWakeups = double(p1.switches - p0.switches) / seconds;
    cost.serverWakeups = double(s1.switches - s0.switches) / seconds;
    cost.measured = true;
    QThread::msleep(500); // the server lets go of the stream
    return cost;
}

// parec on the null sink's monitor, read by a thread of its own that stamps each
// piece with the time it came.
class StampedRecorder {
public:
    StampedRecorder(const QString& address, int latencyMilliseconds)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const QByteArray server = "--server=" + address.toLocal8Bit();
        const QByteArray latency = "--latency-msec=" + QByteArray::number(latencyMilliseconds);
        const char* argv[] = { "parec", "-d", "test.monitor", "--raw", "--format=s16le", "--rate=44100",
            "--channels=2", latency.constData(), server.constData(), nullptr };
        const int failed
            = posix_spawnp(&m_pid, "parec", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (failed) {
            ::close(fds[0]);
            m_pid = 0;
            return;
        }
        m_fd = fds[0];
        m_reader = std::thread([this] { read(); });
    }

    ~StampedRecorder() { stop(); }

    bool flowing() const { return m_bytes.load() > 0; }

    void stop()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_pid = 0;
        }
        if (m_reader.joinable())
            m_reader.join();
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    struct Piece {
        long long arrived; // ns
        std::int64_t endFrame;
    };
    std::vector<std::int16_t> samples; // after stop()
    std::vector<Piece> pieces;

private:
    void read()
    {
        std::vector<char> buffer(1 << 16);
        QByteArray data;
        for (;;) {
            const ssize_t count = ::read(m_fd, buffer.data(), buffer.size());
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                break;
            const long long now = monotonicNanoseconds();
            data.append(buffer.data(), qsizetype(count));
            pieces.push_back({ now, std::int64_t(data.size() / 4) });
            m_bytes += count;
        }
        samples.resize(std::size_t(data.size() / 4) * 2);
        std::memcpy(samples.data(), data.constData(), samples.size() * 2);
    }

    pid_t m_pid = 0;
    int m_fd = -1;
    std::thread m_reader;
    std::atomic<long long> m_bytes { 0 };
};

// A line to loop_player, and the moment it answers with (CLOCK_MONOTONIC ns), or 0.
long long send(QProcess& player, const char* line)
{
    player.write(line);
    player.waitForBytesWritten(1000);
    while (!player.canReadLine() && player.waitForReadyRead(3000)) { }
    const QList<QByteArray> words = player.readLine().trimmed().split(' ');
    return words.size() == 2 ? words[1].toLongLong() : 0;
}

// `rounds` times: `on`, 700 ms of sound, `off`, and a pause; the moments of each.
std::vector<std::pair<long long, long long>> inRounds(
    QProcess& player, int rounds, const char* on, const char* off, unsigned long pauseMilliseconds)
{
    std::vector<std::pair<long long, long long>> moments;
    for (int round = 0; round < rounds; ++round) {
        const long long begin = send(player, on);
        QThread::msleep(700);
        const long long end = send(player, off);
        QThread::msleep(pauseMilliseconds);
        moments.emplace_back(begin, end);
    }
    return moments;
}

struct Latencies {
    std::vector<double> tapToSound; // ms
    std::vector<double> stopToSilence;
    std::vector<double> killToSilence; // paplay, SIGKILLed: the reference
    double pieceMs = 0; // the recorder's median piece
    double spreadMs = 0; // how much later than the earliest a piece typically came
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The recording on CLOCK_MONOTONIC: the null sink plays at the rate of the same
// clock, so frame i of the recording was played at t0 + i / rate; a piece reaches
// the recorder at or after the moment its last frame was played, and the earliest
// piece fixes t0. On PipeWire the recording may slip when the graph changes its
// quantum (as it does at a tap), so there t0 is fixed anew for each round by the
// pieces that came during it (anchor).
class Timeline {
public:
    Timeline(const StampedRecorder& recorder, bool anchored)
        : m_recorder(recorder)
        , m_anchored(anchored)
        , m_frames(std::int64_t(recorder.samples.size() / 2))
    {
        for (const auto& piece : recorder.pieces)
            m_offsets.push_back(double(piece.arrived) - double(piece.endFrame) * 1e9 / kRate);
        m_t0 = *std::min_element(m_offsets.begin(), m_offsets.end());
        m_roundT0 = m_t0;
        spreadMs = (median(m_offsets) - m_t0) * 1e-6;
        pieceMs = double(recorder.pieces.back().endFrame) * 1000.0 / kRate / double(recorder.pieces.size());
    }

    // The earliest piece among those that came from `from` to `to`.
    void anchor(long long from, long long to)
    {
        m_roundT0 = m_t0;
        if (!m_anchored)
            return;
        double earliest = 0;
        bool any = false;
        for (std::size_t p = 0; p < m_recorder.pieces.size(); ++p) {
            if (m_recorder.pieces[p].arrived < from || m_recorder.pieces[p].arrived > to)
                continue;
            earliest = any ? std::min(earliest, m_offsets[p]) : m_offsets[p];
            any = true;
        }
        if (any)
            m_roundT0 = earliest;
    }
    std::int64_t frameAt(long long ns) const
    {
        return std::clamp(std::int64_t((double(ns) - m_roundT0) * kRate / 1e9), std::int64_t(0), m_frames);
    }
    double msAfter(std::int64_t frame, long long ns) const
    {
        return (m_roundT0 + double(frame) * 1e9 / kRate - double(ns)) * 1e-6;
    }
    bool sounding(std::int64_t frame) const
    {
        return m_recorder.samples[std::size_t(2 * frame)] != 0
            || m_recorder.samples[std::size_t(2 * frame + 1)] != 0;
    }

    double pieceMs = 0;
    double spreadMs = 0;

private:
    const StampedRecorder& m_recorder;
    const bool m_anchored;
    const std::int64_t m_frames;
    std::vector<double> m_offsets;
    double m_t0 = 0;
    double m_roundT0 = 0;
};

// Taps and stops the player `rounds` times while the monitor is recorded.
//
// Then, as a reference, paplay is started on the same WAV and SIGKILLed as many
// times: what the server plays after a client is gone is what any stop costs here.
std::optional<Latencies> measureLatencies(const QString& loopPlayer, const QString& wav,
    const testaudio::PulseServer& server, int rounds, int recorderLatency)
{
    StampedRecorder recorder(server.address(), recorderLatency);
    for (int i = 0; i < 500 && !recorder.flowing(); ++i)
        QThread::msleep(10);
    if (!recorder.flowing()) {
        std::fprintf(stderr, "the monitor sent nothing\n");
        return std::nullopt;
    }
    QProcess player;
    player.setProcessEnvironment(playerEnvironment(server));
    player.start(loopPlayer, { wav });
    if (!player.waitForStarted(5000))
        return std::nullopt;
    QThread::msleep(1000);
    const auto moments = inRounds(player, rounds, "play\n", "stop\n", 500); // tap, stop
    end(player);
    QThread::msleep(300);
    std::vector<std::pair<long long, long long>> kills; // start, SIGKILL
    for (int round = 0; round < rounds; ++round) {
        QProcess paplay;
        paplay.setProcessEnvironment(playerEnvironment(server));
        paplay.start(QStringLiteral("paplay"), { wav });
        if (!paplay.waitForStarted(5000))
            return std::nullopt;
        const long long start = monotonicNanoseconds();
        QThread::msleep(1000);
        const long long kill = monotonicNanoseconds();
        ::kill(pid_t(paplay.processId()), SIGKILL);
        paplay.waitForFinished(3000);
        QThread::msleep(700);
        kills.emplace_back(start, kill);
    }
    QThread::msleep(300);
    recorder.stop();

    if (recorder.pieces.empty())
        return std::nullopt;
    Timeline timeline(recorder, server.kind() == testaudio::SoundServer::PipeWire);
    Latencies latencies;
    latencies.spreadMs = timeline.spreadMs;
    latencies.pieceMs = timeline.pieceMs;
    const auto anchor = [&](long long from, long long to) { timeline.anchor(from, to); };
    const auto frameAt = [&](long long ns) { return timeline.frameAt(ns); };
    const auto msAfter = [&](std::int64_t frame, long long ns) { return timeline.msAfter(frame, ns); };
    const auto sounding = [&](std::int64_t frame) { return timeline.sounding(frame); };
    const long long ms = 1000000;
    for (std::size_t k = 0; k < moments.size(); ++k) {
        const auto [tap, stop] = moments[k];
        if (!tap || !stop)
            return std::nullopt;
        anchor(tap - 300 * ms, stop + 400 * ms);
        // Silence lies 300 ms and more on each side of a round.
        for (std::int64_t i = frameAt(tap - 200 * ms); i < frameAt(stop); ++i) {
            if (sounding(i)) {
                latencies.tapToSound.push_back(msAfter(i, tap));
                break;
            }
        }
        const long long next = k + 1 < moments.size() ? moments[k + 1].first : stop + 400 * ms;
        for (std::int64_t i = frameAt(next - 100 * ms) - 1; i >= frameAt(stop - 200 * ms); --i) {
            if (sounding(i)) {
                latencies.stopToSilence.push_back(msAfter(i + 1, stop));
                break;
            }
        }
    }
    for (std::size_t k = 0; k < kills.size(); ++k) {
        const long long kill = kills[k].second;
        anchor(kills[k].first - 300 * ms, kill + 400 * ms);
        const long long next = k + 1 < kills.size() ? kills[k + 1].first : kill + 400 * ms;
        for (std::int64_t i = frameAt(next - 100 * ms) - 1; i >= frameAt(kill - 200 * ms); --i) {
            if (sounding(i)) {
                latencies.killToSilence.push_back(msAfter(i + 1, kill));
                break;
            }
        }
    }
    if (latencies.tapToSound.size() != moments.size() || latencies.stopToSilence.size() != moments.size()
        || latencies.killToSilence.size() != kills.size()) {
        std::fprintf(stderr,
            "a round was not heard in the recording (taps %zu, stops %zu, kills %zu of %zu; pieces of %.1f "
            "ms, "
            "typically %.1f ms after the earliest)\n",
            latencies.tapToSound.size(), latencies.stopToSilence.size(), latencies.killToSilence.size(),
            moments.size(), latencies.pieceMs, latencies.spreadMs);
        return std::nullopt;
    }
    return latencies;
}

// A sound added to a mix that plays, `rounds` times, while the monitor is
// recorded: the mix's first sound is silent, so the first sound heard after an
// "add" is the added one's; after a "drop" the last one heard ends its ramp-out.
struct JoinLatencies {
    std::vector<double> addToSound; // ms
    std::vector<double> dropToSilence;
};

std::optional<JoinLatencies> measureJoin(const QString& loopPlayer, const QString& silent, const QString& wav,
    const testaudio::PulseServer& server, int rounds, int recorderLatency)
{
    StampedRecorder recorder(server.address(), recorderLatency);
    for (int i = 0; i < 500 && !recorder.flowing(); ++i)
        QThread::msleep(10);
    if (!recorder.flowing())
        return std::nullopt;
    QProcess player;
    player.setProcessEnvironment(playerEnvironment(server));
    player.start(loopPlayer, { silent, wav });
    if (!player.waitForStarted(5000))
        return std::nullopt;
    // The silent sound plays alone first, long enough that the server holds its
    // whole buffer of it.
    send(player, "play\n");
    QThread::msleep(2500);
    const auto moments = inRounds(player, rounds, "add\n", "drop\n", 600); // add, drop
    if (serverStreams(server) != 1)
        std::fprintf(stderr, "the mix was not one stream on the server\n");
    end(player);
    QThread::msleep(300);
    recorder.stop();
    if (recorder.pieces.empty())
        return std::nullopt;
    Timeline timeline(recorder, server.kind() == testaudio::SoundServer::PipeWire);
    JoinLatencies latencies;
    const long long ms = 1000000;
    for (const auto& [add, drop] : moments) {
        if (!add || !drop)
            return std::nullopt;
        timeline.anchor(add - 300 * ms, drop + 400 * ms);
        for (std::int64_t i = timeline.frameAt(add - 200 * ms); i < timeline.frameAt(drop); ++i) {
            if (timeline.sounding(i)) {
                latencies.addToSound.push_back(timeline.msAfter(i, add));
                break;
            }
        }
        for (std::int64_t i = timeline.frameAt(drop + 500 * ms) - 1; i >= timeline.frameAt(drop - 200 * ms);
             --i) {
            if (timeline.sounding(i)) {
                latencies.dropToSilence.push_back(timeline.msAfter(i + 1, drop));
                break;
            }
        }
    }
    if (latencies.addToSound.size() != moments.size() || latencies.dropToSilence.size() != moments.size()) {
        std::fprintf(stderr, "an added sound was not heard in the recording (%zu adds, %zu drops of %zu)\n",
            latencies.addToSound.size(), latencies.dropToSilence.size(), moments.size());
        return std::nullopt;
    }
    return latencies;
}

double option(const QStringList& arguments, const QString& name, double fallback)
{
    for (const QString& argument : arguments) {
        if (argument.startsWith(name + u'='))
            return argument.mid(name.size() + 1).toDouble();
    }
    return fallback;
}

const char* verdict(bool met)
{
    return met ? "met" : "not met";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const double window = std::max(1.0, option(arguments, QStringLiteral("--window"), 30));
    const double warmup = std::max(0.0, option(arguments, QStringLiteral("--warmup"), 5));
    const int rounds = std::max(1, int(option(arguments, QStringLiteral("--rounds"), 10)));
    const testaudio::SoundServer kind = arguments.contains(QStringLiteral("--server=pipewire"))
        ? testaudio::SoundServer::PipeWire
        : testaudio::SoundServer::PulseAudio;
    const QString loopPlayer = QCoreApplication::applicationDirPath() + QStringLiteral("/loop_player");
    // The recorder's own latency. On PipeWire a recorder is a node of the graph and
    // its latency caps the graph's quantum: a small one would hold the graph at a
    // quantum it does not run at without it, so there the default asks for more than
    // the largest quantum and leaves the graph as the players make it.
    const int recorderLatency = int(option(arguments, QStringLiteral("--recorder-latency-ms"),
        kind == testaudio::SoundServer::PipeWire ? 50 : 2));
    const bool pwPlay = kind == testaudio::SoundServer::PipeWire
        && !QStandardPaths::findExecutable(QStringLiteral("pw-play")).isEmpty();

    for (const char* program : { "paplay", "mpg123", "parec", "pactl" }) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty()) {
            std::fprintf(stderr, "%s is not installed (scripts/install-deps.sh installs it)\n", program);
            return 1;
        }
    }
    if (!testaudio::PulseServer::available(kind)) {
        std::fprintf(stderr, "%s\n", qPrintable(testaudio::PulseServer::unavailableReason(kind)));
        return 1;
    }
    testaudio::PulseServer server(kind);
    if (!server.start()) {
        std::fprintf(stderr, "the private %s server did not start:\n%s\n", qPrintable(server.name()),
            qPrintable(server.log()));
        return 1;
    }

    // A WAV long enough that paplay, which plays once, plays through the window;
    // an MP3 of 20 s that both players loop.
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("loop.wav"));
    const QString mp3 = dir.filePath(QStringLiteral("loop.mp3"));
    if (!benchsound::writeWav(wav, benchsound::makeSound(std::size_t((warmup + window + 5) * kRate)))
        || !benchsound::writeMp3(mp3, benchsound::makeSound(std::size_t(20 * kRate)))) {
        std::fprintf(stderr, "could not make the sounds in %s\n", qPrintable(dir.path()));
        return 1;
    }

    // The mix: four WAV loops of their own lengths, against the first of them alone;
    // and a silent loop for a sound to be added to.
    std::vector<QString> loops;
    for (const double seconds : { 7.3, 9.1, 11.7, 13.9 }) {
        loops.push_back(dir.filePath(QStringLiteral("mix-%1.wav").arg(loops.size())));
        if (!benchsound::writeWav(loops.back(), benchsound::makeSound(std::size_t(seconds * kRate)))) {
            std::fprintf(stderr, "could not make the sounds in %s\n", qPrintable(dir.path()));
            return 1;
        }
    }
    const QString silent = dir.filePath(QStringLiteral("silent.wav"));
    if (!benchsound::writeWav(silent, std::vector<short>(std::size_t(5 * kRate) * 2, 0))) {
        std::fprintf(stderr, "could not make the sounds in %s\n", qPrintable(dir.path()));
        return 1;
    }

    std::fprintf(stderr, "measuring six players for %.0f s each...\n", warmup + window);
    const Cost quorvaleWav = measure(QStringLiteral("Quorvale, WAV"), loopPlayer,
        { wav, QStringLiteral("--play") }, server, warmup, window);
    const Cost paplay
        = measure(QStringLiteral("paplay, WAV"), QStringLiteral("paplay"), { wav }, server, warmup, window);
    const Cost quorvaleMp3 = measure(QStringLiteral("Quorvale, MP3"), loopPlayer,
        { mp3, QStringLiteral("--play") }, server, warmup, window);
    const Cost mpg123 = measure(QStringLiteral("mpg123 --loop -1, MP3"), QStringLiteral("mpg123"),
        { QStringLiteral("-q"), QStringLiteral("-o"), QStringLiteral("pulse"), QStringLiteral("--loop"),
            QStringLiteral("-1"), mp3 },
        server, warmup, window);
    // pw-play, PipeWire's own client, in a shell loop as a user would loop it.
    const Cost pwPlayWav = pwPlay
        ? measure(QStringLiteral("pw-play, WAV (loop)"), QStringLiteral("sh"),
            { QStringLiteral("-c"), QStringLiteral("while pw-play \"$0\"; do :; done"), wav }, server, warmup,
            window)
        : Cost {};
    const Cost oneLoop = measure(QStringLiteral("Quorvale, one WAV loop"), loopPlayer,
        { loops[0], QStringLiteral("--play") }, server, warmup, window);
    const Cost mix = measure(QStringLiteral("Quorvale, mix of 4 WAVs"), loopPlayer,
        { loops[0], loops[1], loops[2], loops[3], QStringLiteral("--play") }, server, warmup, window);
    std::fprintf(stderr, "tapping and stopping %d times while the monitor is recorded...\n", rounds);
    const std::optional<Latencies> latencies
        = measureLatencies(loopPlayer, wav, server, rounds, recorderLatency);
    std::fprintf(stderr, "adding a sound to a mix %d times while the monitor is recorded...\n", rounds);
    const std::optional<JoinLatencies> joins
        = measureJoin(loopPlayer, silent, loops[0], server, rounds, recorderLatency);

    std::printf("Through a private %s server with a null sink; a %.0f s window after %.0f s of warm-up.\n",
        qPrintable(server.name()), window, warmup);
    std::printf("CPU seconds per hour of sound (per-thread schedstat; stat ticks in brackets), context "
                "switches per second:\n");
    std::printf("  %-24s %9s %14s %8s %8s %14s %14s\n", "", "player", "", "server", "sum", "player wake/s",
        "server wake/s");
    for (const Cost* cost : { &quorvaleWav, &paplay, &pwPlayWav, &quorvaleMp3, &mpg123, &oneLoop, &mix }) {
        if (cost == &pwPlayWav && !pwPlay)
            continue;
        if (cost->measured)
            std::printf("  %-24s %9.2f %14s %8.2f %8.2f %14.1f %14.1f\n", qPrintable(cost->name),
                cost->playerCpu, qPrintable(QStringLiteral("(%1)").arg(cost->playerTicks, 0, 'f', 1)),
                cost->serverCpu, cost->playerCpu + cost->serverCpu, cost->playerWakeups, cost->serverWakeups);
        else
            std::printf("  %-24s not measured\n", qPrintable(cost->name));
    }
    bool complete = quorvaleWav.measured && paplay.measured && quorvaleMp3.measured && mpg123.measured;
    std::printf("Goals:\n");
    if (quorvaleWav.measured && paplay.measured) {
        const double ratio
            = (quorvaleWav.playerCpu + quorvaleWav.serverCpu) / (paplay.playerCpu + paplay.serverCpu);
        std::printf(
            "  WAV, player + server: %.2f x paplay's (goal <= 0.8 x): %s\n", ratio, verdict(ratio <= 0.8));
        if (pwPlayWav.measured) {
            const double toPwPlay = (quorvaleWav.playerCpu + quorvaleWav.serverCpu)
                / (pwPlayWav.playerCpu + pwPlayWav.serverCpu);
            std::printf("  WAV, player + server: %.2f x pw-play's (goal <= 0.8 x): %s\n", toPwPlay,
                verdict(toPwPlay <= 0.8));
        }
        std::printf("  WAV, player alone: %.2f s per hour (goal <= 3), %.2f x paplay's: %s\n",
            quorvaleWav.playerCpu, quorvaleWav.playerCpu / paplay.playerCpu,
            verdict(quorvaleWav.playerCpu <= 3));
    }
    if (quorvaleMp3.measured && mpg123.measured) {
        const double ratio = quorvaleMp3.playerCpu / mpg123.playerCpu;
        std::printf("  MP3, player: %.2f x mpg123's (goal <= 1.1 x): %s; player + server %.2f x mpg123's\n",
            ratio, verdict(ratio <= 1.1),
            (quorvaleMp3.playerCpu + quorvaleMp3.serverCpu) / (mpg123.playerCpu + mpg123.serverCpu));
    }
    if (quorvaleWav.measured && quorvaleMp3.measured) {
        const double most = std::max(quorvaleWav.playerWakeups, quorvaleMp3.playerWakeups);
        std::printf("  player wake-ups: WAV %.1f, MP3 %.1f per second (goal <= 10): %s\n",
            quorvaleWav.playerWakeups, quorvaleMp3.playerWakeups, verdict(most <= 10));
    }
    if (oneLoop.measured && mix.measured) {
        const double ratio = (mix.playerCpu + mix.serverCpu) / (oneLoop.playerCpu + oneLoop.serverCpu);
        std::printf("  mix of 4 WAVs, player + server: %.2f x one sound's (goal <= 1.3 x): %s\n", ratio,
            verdict(ratio <= 1.3));
        std::printf(
            "  mix of 4 WAVs, player alone: %.2f s per hour (goal <= 6): %s; %.1f wake-ups per second "
            "(goal <= 10): %s\n",
            mix.playerCpu, verdict(mix.playerCpu <= 6), mix.playerWakeups, verdict(mix.playerWakeups <= 10));
    } else {
        complete = false;
    }
    if (joins) {
        const auto& add = joins->addToSound;
        const auto& drop = joins->dropToSilence;
        const double addMax = *std::max_element(add.begin(), add.end());
        std::printf(
            "  a sound added to a mix, to its first sound: median %.1f ms, max %.1f ms of %zu (goal <= "
            "30): %s;\n  one taken out, to silence: median %.1f ms, max %.1f ms\n",
            median(add), addMax, add.size(), verdict(addMax <= 30), median(drop),
            *std::max_element(drop.begin(), drop.end()));
    } else {
        complete = false;
        std::printf("  a sound added to a mix: not measured\n");
    }
    if (latencies) {
        const auto& tap = latencies->tapToSound;
        const auto& stop = latencies->stopToSilence;
        const double tapMax = *std::max_element(tap.begin(), tap.end());
        const double stopMax = *std::max_element(stop.begin(), stop.end());
        std::printf("  tap to first sound: median %.1f ms, max %.1f ms of %zu (goal <= 10): %s\n",
            median(tap), tapMax, tap.size(), verdict(tapMax <= 10));
        const auto& kill = latencies->killToSilence;
        const double beyond = median(stop) - median(kill);
        std::printf(
            "  stop to silence: median %.1f ms, max %.1f ms of %zu; a SIGKILLed paplay's: median %.1f ms,\n"
            "  max %.1f ms; the stop %.1f ms after the reference (goal <= 10): %s\n",
            median(stop), stopMax, stop.size(), median(kill), *std::max_element(kill.begin(), kill.end()),
            beyond, verdict(beyond <= 10));
        std::printf(
            "  (recorded asking for %d ms of latency, in pieces of %.1f ms, typically %.1f ms after the\n"
            "   earliest: the latencies are good to about that)\n",
            recorderLatency, latencies->pieceMs, latencies->spreadMs);
    } else {
        complete = false;
        std::printf("  tap to sound and stop to silence: not measured\n");
    }
    return complete ? 0 : 1;
}
