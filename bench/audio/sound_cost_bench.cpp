// What looping a sound costs where the user feels it: the program's looping player
// (loop_player: AudioPlayer into the real server sink, no window) against paplay on
// the same WAV and mpg123 on the same MP3, one at a time through one private sound
// server with a null sink. For each, over a steady window after a warm-up: CPU
// seconds per hour of sound of the player process and of the server process, and
// context switches per second (voluntary + involuntary, every thread), all read
// from /proc. Then, from the server's monitor recorded (parec, or on PipeWire a
// capture stream of its own), the time from a tap to the first sound and from a
// stop to silence, on CLOCK_MONOTONIC, the clock the player stamps its taps and
// stops with. Then a mix of four WAV loops (one stream, summed by the program)
// against the first of them alone, and the time from adding a sound to a playing
// mix to its first sound, and from taking it out to silence. Every figure printed
// is measured in this run.
//
//   sound_cost_bench [--window=S] [--warmup=S] [--rounds=N] [--play=S]
//                    [--server=pulseaudio|pipewire] [--recorder-latency-ms=N]
//
// On PipeWire, pw-play (in a shell loop) is measured too, and the monitor is
// recorded by a capture stream of the graph itself that does not hold the graph
// at a small quantum (parec's --latency-msec does: a recorder is a node of the
// graph there), once keeping the graph running between the sounds and once
// passive, leaving it idle; the stop is set beside a SIGKILLed paplay's on both
// servers.
//
// CPU time is the sum of each live thread's time on a CPU (/proc/PID/task/*/schedstat,
// nanoseconds); /proc/PID/stat's utime + stime, in 10 ms ticks, is printed beside it.
#include "BenchSound.h"
#include "GraphRecorder.h"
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
#include <functional>
#include <memory>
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

// Through libpulse: PipeWire's pulse server named alone, as a user who names it
// chooses it, so that the program speaks to pipewire-pulse instead of the graph.
enum class Path { Native, Pulse };

QProcessEnvironment playerEnvironment(const testaudio::PulseServer& server, Path path = Path::Native)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    server.pointAt(environment);
    if (path == Path::Pulse)
        environment.remove(QStringLiteral("PIPEWIRE_RUNTIME_DIR"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

void end(QProcess& process)
{
    process.closeWriteChannel(); // loop_player ends at the end of its input
    if (!process.waitForFinished(1000)) {
        // A shell loop's player goes with it, not on after it into the next
        // player's window or the recording.
        const std::vector<qint64> tree = treeOf(process.processId());
        for (auto child = tree.rbegin(); child + 1 != tree.rend(); ++child)
            ::kill(pid_t(*child), SIGTERM);
        process.terminate();
        if (!process.waitForFinished(3000))
            process.kill();
        process.waitForFinished(3000);
    }
}

// Plays with one player for the warm-up and the window, and reads what the player
// and the server spent in the window.
Cost measure(const QString& name, const QString& program, const QStringList& arguments,
    const testaudio::PulseServer& server, double warmup, double window, Path path = Path::Native)
{
    Cost cost;
    cost.name = name;
    QProcess player;
    player.setProcessEnvironment(playerEnvironment(server, path));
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

struct Latencies {
    std::vector<double> tapToSound; // ms
    std::vector<double> stopToSilence;
    std::vector<double> killToSilence; // paplay, SIGKILLed: the reference
    std::vector<int> stopQuanta; // the graph's quantum at each stop (PipeWire)
    std::vector<int> killQuanta;
    std::vector<int> loopQuanta; // the quantum in the last 0.3 s before each stop
    std::vector<double> stopPhases; // how far into its cycle each stop came
    std::vector<double> killPhases;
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

// What was recorded, frame by frame, and when each frame was played.
struct Recording {
    std::vector<bool> sounding;
    std::function<double(std::int64_t)> timeOf; // ns, on CLOCK_MONOTONIC
    std::function<int(long long)> quantumAt; // 0 where the recorder cannot tell
    std::function<double(long long)> phaseAt; // how far into its cycle a moment came, 0 to 1
    // Fixes the clock anew for what follows, by the pieces that came from `from`
    // to `to` (ns); nothing where each piece carries its own time.
    std::function<void(long long, long long)> anchor = [](long long, long long) {};
    double pieceMs = 0;
    double spreadMs = 0;

    std::int64_t frames() const { return std::int64_t(sounding.size()); }
    // The first frame played at or after a moment (ns).
    std::int64_t frameAt(long long ns) const
    {
        std::int64_t low = 0, high = frames();
        while (low < high) {
            const std::int64_t mid = (low + high) / 2;
            if (timeOf(mid) < double(ns))
                low = mid + 1;
            else
                high = mid;
        }
        return low;
    }
    double msAfter(std::int64_t frame, long long ns) const { return (timeOf(frame) - double(ns)) * 1e-6; }
    bool soundingAt(std::int64_t frame) const { return sounding[std::size_t(frame)]; }
};

// Whether each stereo frame holds anything but silence.
template <class Sample> std::vector<bool> soundingFrames(const std::vector<Sample>& samples)
{
    std::vector<bool> sounding(samples.size() / 2);
    for (std::size_t i = 0; i < sounding.size(); ++i)
        sounding[i] = samples[2 * i] != Sample(0) || samples[2 * i + 1] != Sample(0);
    return sounding;
}

// parec on PulseAudio: its pieces come through the server's own buffering. The
// null sink plays at the rate of the same clock, so frame i of the recording was
// played at t0 + i / rate; a piece reaches the recorder at or after the moment
// its last frame was played, and the earliest piece fixes t0.
Recording fromParec(const StampedRecorder& recorder)
{
    Recording recording;
    recording.sounding = soundingFrames(recorder.samples);
    std::vector<double> offsets;
    for (const auto& piece : recorder.pieces)
        offsets.push_back(double(piece.arrived) - double(piece.endFrame) * 1e9 / kRate);
    const double t0 = offsets.empty() ? 0 : *std::min_element(offsets.begin(), offsets.end());
    recording.spreadMs = (median(offsets) - t0) * 1e-6;
    if (!recorder.pieces.empty())
        recording.pieceMs
            = double(recorder.pieces.back().endFrame) * 1000.0 / kRate / double(recorder.pieces.size());
    // The null sink's clock and the monotonic one drift apart by a few
    // milliseconds over a minute's recording: each round is anchored by its own
    // pieces.
    auto roundT0 = std::make_shared<double>(t0);
    recording.timeOf = [roundT0](std::int64_t frame) { return *roundT0 + double(frame) * 1e9 / kRate; };
    recording.anchor = [roundT0, offsets, t0, &recorder](long long from, long long to) {
        *roundT0 = t0;
        bool any = false;
        for (std::size_t p = 0; p < recorder.pieces.size(); ++p) {
            if (recorder.pieces[p].arrived < from || recorder.pieces[p].arrived > to)
                continue;
            *roundT0 = any ? std::min(*roundT0, offsets[p]) : offsets[p];
            any = true;
        }
    };
    recording.quantumAt = [](long long) { return 0; };
    recording.phaseAt = [](long long) { return 0.0; };
    return recording;
}

// The graph's own recorder on PipeWire: each piece is one cycle, stamped with
// the moment the cycle began, when its first frame went to the sink; the frames
// of a cycle follow at the rate. No piece's arrival is guessed at, so a change
// of quantum moves nothing.
Recording fromGraph(const GraphRecorder& recorder)
{
    Recording recording;
    recording.sounding = soundingFrames(recorder.samples);
    const auto& pieces = recorder.pieces;
    std::vector<double> sizes;
    for (const auto& piece : pieces)
        sizes.push_back(double(piece.frames));
    recording.pieceMs = median(sizes) * 1000.0 / kRate;
    // The piece that holds a frame, or the last one before it.
    auto pieceOf = [&pieces](std::int64_t frame) -> const GraphRecorder::Piece& {
        auto at = std::upper_bound(pieces.begin(), pieces.end(), frame,
            [](std::int64_t f, const GraphRecorder::Piece& piece) { return f < piece.firstFrame; });
        return at == pieces.begin() ? *at : *(at - 1);
    };
    recording.timeOf = [pieceOf](std::int64_t frame) {
        const GraphRecorder::Piece& piece = pieceOf(frame);
        return double(piece.cycleNs) + double(frame - piece.firstFrame) * 1e9 / kRate;
    };
    recording.quantumAt = [&pieces](long long ns) {
        auto at = std::upper_bound(pieces.begin(), pieces.end(), ns,
            [](long long t, const GraphRecorder::Piece& piece) { return t < piece.cycleNs; });
        return at == pieces.begin() ? 0 : int((at - 1)->frames);
    };
    recording.phaseAt = [&pieces](long long ns) {
        auto at = std::upper_bound(pieces.begin(), pieces.end(), ns,
            [](long long t, const GraphRecorder::Piece& piece) { return t < piece.cycleNs; });
        if (at == pieces.begin())
            return 0.0;
        return double(ns - (at - 1)->cycleNs) * kRate / 1e9 / double((at - 1)->frames);
    };
    return recording;
}

// Taps and stops the player `rounds` times while the monitor is recorded, each
// sound playing long enough to settle at the quantum it loops at (on PipeWire),
// and finds on the recording's clock the first sound after each tap and the last
// before each silence.
//
// Then, as a reference, paplay is started on the same WAV and SIGKILLed as many
// times: what the server plays after a client is gone is what any stop costs here.
std::optional<Latencies> measureLatencies(const QString& loopPlayer, const QString& wav,
    const testaudio::PulseServer& server, int rounds, int recorderLatency, double playSeconds, bool idleGraph)
{
    const bool graph = server.kind() == testaudio::SoundServer::PipeWire;
    std::optional<StampedRecorder> parec;
    std::optional<GraphRecorder> native;
    if (graph)
        native.emplace(kRate, 2, idleGraph);
    else
        parec.emplace(server.address(), recorderLatency);
    // parec's data flows at once; the graph's recorder is linked and then sees
    // data only while something plays.
    auto ready = [&] { return graph ? native->linked() : parec->flowing(); };
    for (int i = 0; i < 500 && !ready(); ++i)
        QThread::msleep(10);
    if (!ready()) {
        std::fprintf(stderr, "the monitor %s\n", graph ? "was not linked" : "sent nothing");
        return std::nullopt;
    }
    QThread::msleep(300);
    QProcess player;
    player.setProcessEnvironment(playerEnvironment(server));
    player.start(loopPlayer, { wav });
    if (!player.waitForStarted(5000))
        return std::nullopt;
    QThread::msleep(1000);
    auto command = [&player](const char* line) -> long long {
        player.write(line);
        player.waitForBytesWritten(1000);
        while (!player.canReadLine() && player.waitForReadyRead(3000)) { }
        const QList<QByteArray> words = player.readLine().trimmed().split(' ');
        return words.size() == 2 ? words[1].toLongLong() : 0;
    };
    std::vector<std::pair<long long, long long>> moments; // tap, stop
    for (int round = 0; round < rounds; ++round) {
        const long long tap = command("play\n");
        QThread::usleep((unsigned long)(playSeconds * 1e6));
        const long long stop = command("stop\n");
        QThread::msleep(500);
        moments.emplace_back(tap, stop);
    }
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
        QThread::usleep((unsigned long)(playSeconds * 1e6));
        const long long kill = monotonicNanoseconds();
        ::kill(pid_t(paplay.processId()), SIGKILL);
        paplay.waitForFinished(3000);
        QThread::msleep(700);
        kills.emplace_back(start, kill);
    }
    QThread::msleep(300);
    if (graph)
        native->stop();
    else
        parec->stop();

    if (graph ? native->pieces.empty() : parec->pieces.empty())
        return std::nullopt;
    const Recording recording = graph ? fromGraph(*native) : fromParec(*parec);
    Latencies latencies;
    latencies.pieceMs = recording.pieceMs;
    latencies.spreadMs = recording.spreadMs;
    const auto frameAt = [&](long long ns) { return recording.frameAt(ns); };
    const auto msAfter = [&](std::int64_t frame, long long ns) { return recording.msAfter(frame, ns); };
    const auto sounding = [&](std::int64_t frame) { return recording.soundingAt(frame); };
    const long long ms = 1000000;
    for (std::size_t k = 0; k < moments.size(); ++k) {
        const auto [tap, stop] = moments[k];
        if (!tap || !stop)
            return std::nullopt;
        recording.anchor(tap - 300 * ms, stop + 400 * ms);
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
                latencies.stopToSilence.push_back(msAfter(i, stop) + 1000.0 / kRate);
                break;
            }
        }
        latencies.stopQuanta.push_back(recording.quantumAt(stop));
        latencies.stopPhases.push_back(recording.phaseAt(stop));
        latencies.loopQuanta.push_back(recording.quantumAt(stop - 300 * ms));
    }
    for (std::size_t k = 0; k < kills.size(); ++k) {
        const long long kill = kills[k].second;
        recording.anchor(kills[k].first - 300 * ms, kill + 400 * ms);
        const long long next = k + 1 < kills.size() ? kills[k + 1].first : kill + 400 * ms;
        for (std::int64_t i = frameAt(next - 100 * ms) - 1; i >= frameAt(kill - 200 * ms); --i) {
            if (sounding(i)) {
                latencies.killToSilence.push_back(msAfter(i, kill) + 1000.0 / kRate);
                break;
            }
        }
        latencies.killQuanta.push_back(recording.quantumAt(kill));
        latencies.killPhases.push_back(recording.phaseAt(kill));
    }
    if (latencies.tapToSound.size() != moments.size() || latencies.stopToSilence.size() != moments.size()
        || latencies.killToSilence.size() != kills.size()) {
        std::fprintf(stderr,
            "a round was not heard in the recording (taps %zu, stops %zu, kills %zu of %zu; pieces of %.1f "
            "ms)\n",
            latencies.tapToSound.size(), latencies.stopToSilence.size(), latencies.killToSilence.size(),
            moments.size(), latencies.pieceMs);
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
    double pieceMs = 0;
    double spreadMs = 0;
    bool oneStream = true; // the mix was one stream on the server
};

std::optional<JoinLatencies> measureJoin(const QString& loopPlayer, const QString& silent, const QString& wav,
    const testaudio::PulseServer& server, int rounds, int recorderLatency)
{
    const bool graph = server.kind() == testaudio::SoundServer::PipeWire;
    std::optional<StampedRecorder> parec;
    std::optional<GraphRecorder> native;
    if (graph)
        native.emplace(kRate, 2, false);
    else
        parec.emplace(server.address(), recorderLatency);
    auto ready = [&] { return graph ? native->linked() : parec->flowing(); };
    for (int i = 0; i < 500 && !ready(); ++i)
        QThread::msleep(10);
    if (!ready()) {
        std::fprintf(stderr, "the monitor %s\n", graph ? "was not linked" : "sent nothing");
        return std::nullopt;
    }
    QProcess player;
    player.setProcessEnvironment(playerEnvironment(server));
    player.start(loopPlayer, { silent, wav });
    if (!player.waitForStarted(5000))
        return std::nullopt;
    auto command = [&player](const char* line) -> long long {
        player.write(line);
        player.waitForBytesWritten(1000);
        while (!player.canReadLine() && player.waitForReadyRead(3000)) { }
        const QList<QByteArray> words = player.readLine().trimmed().split(' ');
        return words.size() == 2 ? words[1].toLongLong() : 0;
    };
    // The silent sound plays alone first, long enough that the server holds its
    // whole buffer of it.
    command("play\n");
    QThread::msleep(2500);
    std::vector<std::pair<long long, long long>> moments; // add, drop
    JoinLatencies latencies;
    for (int round = 0; round < rounds; ++round) {
        const long long add = command("add\n");
        QThread::msleep(700);
        if (serverStreams(server) != 1)
            latencies.oneStream = false;
        const long long drop = command("drop\n");
        QThread::msleep(600);
        moments.emplace_back(add, drop);
    }
    end(player);
    QThread::msleep(300);
    if (graph)
        native->stop();
    else
        parec->stop();
    if (graph ? native->pieces.empty() : parec->pieces.empty())
        return std::nullopt;
    const Recording recording = graph ? fromGraph(*native) : fromParec(*parec);
    latencies.pieceMs = recording.pieceMs;
    latencies.spreadMs = recording.spreadMs;
    const auto frameAt = [&](long long ns) { return recording.frameAt(ns); };
    const auto msAfter = [&](std::int64_t frame, long long ns) { return recording.msAfter(frame, ns); };
    const auto sounding = [&](std::int64_t frame) { return recording.soundingAt(frame); };
    const long long ms = 1000000;
    for (const auto& [add, drop] : moments) {
        if (!add || !drop)
            return std::nullopt;
        recording.anchor(add - 300 * ms, drop + 400 * ms);
        for (std::int64_t i = frameAt(add - 200 * ms); i < frameAt(drop); ++i) {
            if (sounding(i)) {
                latencies.addToSound.push_back(msAfter(i, add));
                break;
            }
        }
        for (std::int64_t i = frameAt(drop + 500 * ms) - 1; i >= frameAt(drop - 200 * ms); --i) {
            if (sounding(i)) {
                latencies.dropToSilence.push_back(msAfter(i, drop) + 1000.0 / kRate);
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

// "512 x 3, 2048 x 7": how often each quantum was seen.
QString quantaSeen(std::vector<int> quanta)
{
    std::sort(quanta.begin(), quanta.end());
    QStringList parts;
    for (std::size_t i = 0; i < quanta.size();) {
        std::size_t j = i;
        while (j < quanta.size() && quanta[j] == quanta[i])
            ++j;
        parts << QStringLiteral("%1 x %2").arg(quanta[i]).arg(j - i);
        i = j;
    }
    return parts.join(QStringLiteral(", "));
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

void printLatencies(const char* label, const Latencies& latencies, bool onPipeWire, int recorderLatency)
{
    const auto& tap = latencies.tapToSound;
    const auto& stop = latencies.stopToSilence;
    const auto& kill = latencies.killToSilence;
    const double tapMax = *std::max_element(tap.begin(), tap.end());
    const double stopMax = *std::max_element(stop.begin(), stop.end());
    std::printf("  %s:\n", label);
    // Through PipeWire a new stream is linked by the session manager first.
    const double tapGoal = onPipeWire ? 25 : 10;
    std::printf("  tap to first sound: median %.1f ms, max %.1f ms of %zu (goal <= %.0f): %s\n", median(tap),
        tapMax, tap.size(), tapGoal, verdict(tapMax <= tapGoal));
    if (onPipeWire && tap.size() > 1) {
        // Each pass starts a new player process: its first tap finds no stream kept
        // from an earlier sound, as a program's first tap does.
        const std::vector<double> later(tap.begin() + 1, tap.end());
        std::printf("  (the first tap of the process %.1f ms; the later ones median %.1f ms, max %.1f ms)\n",
            tap.front(), median(later), *std::max_element(later.begin(), later.end()));
    }
    auto list = [](const std::vector<double>& values) {
        QStringList parts;
        for (const double value : values)
            parts << QString::number(value, 'f', 1);
        return parts.join(QStringLiteral(" "));
    };
    if (!onPipeWire) {
        const double beyond = median(stop) - median(kill);
        std::printf(
            "  stop to silence: median %.1f ms, max %.1f ms of %zu; a SIGKILLed paplay's: median %.1f "
            "ms,\n  max %.1f ms; the stop %.1f ms after the reference (goal <= 10): %s\n",
            median(stop), stopMax, stop.size(), median(kill), *std::max_element(kill.begin(), kill.end()),
            beyond, verdict(beyond <= 10));
        std::printf("  each round, ms: taps %s; stops %s; SIGKILLs %s\n", qPrintable(list(tap)),
            qPrintable(list(stop)), qPrintable(list(kill)));
        std::printf(
            "  (recorded asking for %d ms of latency, in pieces of %.1f ms, typically %.1f ms after the\n"
            "   earliest: the latencies are good to about that)\n",
            recorderLatency, latencies.pieceMs, latencies.spreadMs);
        return;
    }
    // A stop or a kill waits first for the cycle under way to end, however it was
    // made: the time beyond that end is what each adds, and is compared, since the
    // player's stops and the kills come at different points of their cycles.
    auto beyondCycle = [](const std::vector<double>& ms, const std::vector<double>& phases,
                           const std::vector<int>& quanta) {
        std::vector<double> beyond;
        for (std::size_t i = 0; i < ms.size(); ++i)
            beyond.push_back(ms[i] - (1.0 - phases[i]) * quanta[i] * 1000.0 / kRate);
        return beyond;
    };
    const std::vector<double> stopBeyond = beyondCycle(stop, latencies.stopPhases, latencies.stopQuanta);
    const std::vector<double> killBeyond = beyondCycle(kill, latencies.killPhases, latencies.killQuanta);
    const double later = median(stopBeyond) - median(killBeyond);
    std::printf(
        "  stop to silence: median %.1f ms, max %.1f ms of %zu; a SIGKILLed paplay's: median %.1f ms,\n"
        "  max %.1f ms. Past the end of the cycle under way: the stop median %.1f ms, max %.1f ms,\n"
        "  the SIGKILL median %.1f ms, max %.1f ms: the stop %.1f ms after the reference (goal <= 10): "
        "%s\n",
        median(stop), stopMax, stop.size(), median(kill), *std::max_element(kill.begin(), kill.end()),
        median(stopBeyond), *std::max_element(stopBeyond.begin(), stopBeyond.end()), median(killBeyond),
        *std::max_element(killBeyond.begin(), killBeyond.end()), later, verdict(later <= 10));
    std::printf("  each round, ms: taps %s; stops %s; SIGKILLs %s\n", qPrintable(list(tap)),
        qPrintable(list(stop)), qPrintable(list(kill)));
    std::printf("  how far into its cycle each stop came: %s; each SIGKILL: %s\n",
        qPrintable(list(latencies.stopPhases)), qPrintable(list(latencies.killPhases)));
    std::printf("  (the graph's quantum 0.3 s before each stop: %s; at each stop: %s; at each SIGKILL: %s)\n",
        qPrintable(quantaSeen(latencies.loopQuanta)), qPrintable(quantaSeen(latencies.stopQuanta)),
        qPrintable(quantaSeen(latencies.killQuanta)));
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
    // parec's own latency, on PulseAudio. On PipeWire the recorder is a capture
    // stream of the graph that asks for more than the largest quantum, so it leaves
    // the graph as the players make it.
    const int recorderLatency = int(option(arguments, QStringLiteral("--recorder-latency-ms"), 2));
    // How long each tapped sound plays before its stop: past the second after which
    // the PipeWire stream asks for its looping quantum, so that the stop is measured
    // at the quantum the graph loops at.
    const double playSeconds = std::max(0.2, option(arguments, QStringLiteral("--play"), 2.0));
    const bool onPipeWire = kind == testaudio::SoundServer::PipeWire;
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

    std::fprintf(stderr, "measuring the players for %.0f s each...\n", warmup + window);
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
    // On PipeWire the same WAV through pipewire-pulse too, for the trade between
    // the two ways there: the native stream wakes once a graph cycle, the pulse
    // one costs the server its translation.
    const Cost quorvalePulse = onPipeWire ? measure(QStringLiteral("Quorvale, WAV, libpulse"), loopPlayer,
                                   { wav, QStringLiteral("--play") }, server, warmup, window, Path::Pulse)
                                          : Cost {};
    const Cost oneLoop = measure(QStringLiteral("Quorvale, one WAV loop"), loopPlayer,
        { loops[0], QStringLiteral("--play") }, server, warmup, window);
    const Cost mix = measure(QStringLiteral("Quorvale, mix of 4 WAVs"), loopPlayer,
        { loops[0], loops[1], loops[2], loops[3], QStringLiteral("--play") }, server, warmup, window);
    // On PipeWire twice: with a recorder that keeps the graph running between the
    // sounds (as another stream would, at the largest quantum), and with a passive
    // one, under which the graph is idle until a sound plays and stops as soon as
    // no stream is left.
    std::vector<std::pair<const char*, std::optional<Latencies>>> latencies;
    std::fprintf(stderr, "tapping and stopping %d times while the monitor is recorded...\n", rounds);
    if (onPipeWire) {
        latencies.emplace_back("the graph kept running (at its largest quantum) between the sounds",
            measureLatencies(loopPlayer, wav, server, rounds, recorderLatency, playSeconds, false));
        latencies.emplace_back("the graph idle between the sounds (a passive recorder)",
            measureLatencies(loopPlayer, wav, server, rounds, recorderLatency, playSeconds, true));
    } else {
        latencies.emplace_back("the tap and the stop",
            measureLatencies(loopPlayer, wav, server, rounds, recorderLatency, playSeconds, false));
    }
    std::fprintf(stderr, "adding a sound to a mix %d times while the monitor is recorded...\n", rounds);
    const std::optional<JoinLatencies> joins
        = measureJoin(loopPlayer, silent, loops[0], server, rounds, recorderLatency);

    std::printf("Through a private %s server with a null sink; a %.0f s window after %.0f s of warm-up.\n",
        qPrintable(server.name()), window, warmup);
    std::printf("CPU seconds per hour of sound (per-thread schedstat; stat ticks in brackets), context "
                "switches per second:\n");
    std::printf("  %-24s %9s %14s %8s %8s %14s %14s\n", "", "player", "", "server", "sum", "player wake/s",
        "server wake/s");
    for (const Cost* cost :
        { &quorvaleWav, &quorvalePulse, &paplay, &pwPlayWav, &quorvaleMp3, &mpg123, &oneLoop, &mix }) {
        if ((cost == &pwPlayWav && !pwPlay) || (cost == &quorvalePulse && !onPipeWire))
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
        const double most = onPipeWire ? 0.5 : 0.8;
        std::printf("  WAV, player + server: %.2f x paplay's (goal <= %.1f x): %s\n", ratio, most,
            verdict(ratio <= most));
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
    if (quorvalePulse.measured && paplay.measured) {
        std::printf("  (the same WAV through pipewire-pulse: the player %.2f s per hour, %.1f wake-ups per "
                    "second; player + server %.2f x paplay's)\n",
            quorvalePulse.playerCpu, quorvalePulse.playerWakeups,
            (quorvalePulse.playerCpu + quorvalePulse.serverCpu) / (paplay.playerCpu + paplay.serverCpu));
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
        std::printf("  (the mix %s one stream on the server; recorded in pieces of %.1f ms%s)\n",
            joins->oneStream ? "was" : "was NOT", joins->pieceMs,
            qPrintable(onPipeWire ? QString()
                                  : QStringLiteral(", typically %1 ms after the earliest")
                                        .arg(joins->spreadMs, 0, 'f', 1)));
        if (!joins->oneStream)
            complete = false;
    } else {
        complete = false;
        std::printf("  a sound added to a mix: not measured\n");
    }
    if (latencies.empty()) {
        complete = false;
        std::printf("  tap to sound and stop to silence: not measured\n");
    }
    for (const auto& [label, measured] : latencies) {
        if (!measured) {
            complete = false;
            std::printf("  %s: tap to sound and stop to silence not measured\n", label);
            continue;
        }
        printLatencies(label, *measured, onPipeWire, recorderLatency);
    }
    return complete ? 0 : 1;
}
