// CPU per hour of looped sound through AudioPlayer (MP3 and WAV) against the floor
// of bare libmpg123 decoding the same MP3 into memory, and the time from initWithURL
// to the first sample handed to the sink. Every figure is process CPU time
// (CLOCK_PROCESS_CPUTIME_ID: the main thread and sound output's thread together) or
// steady-clock time, measured in this run.
//
//   audio_loop_bench [--minutes=N] [--passes=N] [--repetitions=N] [benchmark options]
//
// The ten-minute sound is made once (LAME, 128 kbps) and kept in the working
// directory as quorvale-bench-10min.{mp3,wav}.

#include "BenchSound.h"
#include "platform/audio/AudioFile.h"
#include "platform/audio/AudioOutput.h"
#include "platform/foundation/URL.h"
#include "system/player/AudioPlayer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <mpg123.h>
#include <sndfile.h>
#include <string>
#include <vector>

namespace {

using benchsound::kRate;
using benchsound::makeSound;
using benchsound::writeMp3;
int minutes = 10;
int passes = 2;
int repetitions = 3;
QString mp3Path;
QString wavPath;
QString shortMp3Path;
std::int64_t framesPerPass = 0;
std::map<std::string, double> figures;

// Each figure is the lowest of its repetitions: the run least disturbed by
// whatever else the machine was doing.
std::map<std::string, std::vector<double>> runs;

void keepLowest(const std::string& key, double value)
{
    runs[key].push_back(value);
    const auto it = figures.find(key);
    if (it == figures.end() || value < it->second)
        figures[key] = value;
}

double processCpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The MP3's own trimmed single pass, as a 16-bit WAV: the same sound.
std::int64_t writeWavFromMp3(const QString& mp3, const QString& wav)
{
    mpg123_handle* handle = mpg123_new(nullptr, nullptr);
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    if (mpg123_open(handle, QFile::encodeName(mp3).constData()) != MPG123_OK)
        return 0;
    mpg123_format_none(handle);
    mpg123_format(handle, kRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    SF_INFO info {};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(QFile::encodeName(wav).constData(), SFM_WRITE, &info);
    std::int64_t frames = 0;
    std::vector<unsigned char> buffer(1 << 16);
    for (;;) {
        std::size_t done = 0;
        const int result = mpg123_read(handle, buffer.data(), buffer.size(), &done);
        sf_writef_short(out, reinterpret_cast<short*>(buffer.data()), sf_count_t(done / 4));
        frames += std::int64_t(done / 4);
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
            break;
    }
    sf_close(out);
    mpg123_close(handle);
    mpg123_delete(handle);
    return frames;
}

void prepareSounds()
{
    const QString stem = QStringLiteral("quorvale-bench-%1min").arg(minutes);
    mp3Path = stem + QStringLiteral(".mp3");
    wavPath = stem + QStringLiteral(".wav");
    shortMp3Path = QStringLiteral("quorvale-bench-1s.mp3");
    if (!QFileInfo::exists(mp3Path)) {
        std::fprintf(stderr, "making a %d-minute MP3 (once)...\n", minutes);
        writeMp3(mp3Path, makeSound(std::size_t(minutes) * 60 * kRate));
    }
    if (!QFileInfo::exists(shortMp3Path))
        writeMp3(shortMp3Path, makeSound(kRate));
    framesPerPass = writeWavFromMp3(mp3Path, wavPath);
}

// Bare libmpg123, the floor: the file decoded to 16-bit samples in a buffer that is
// used over and over, `passes` times.
void Mp3DecodeFloor(benchmark::State& state)
{
    for (auto _ : state) {
        const double cpu0 = processCpuSeconds();
        std::int64_t frames = 0;
        std::vector<unsigned char> buffer(1 << 16);
        for (int pass = 0; pass < passes; ++pass) {
            mpg123_handle* handle = mpg123_new(nullptr, nullptr);
            mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
            mpg123_open(handle, QFile::encodeName(mp3Path).constData());
            mpg123_format_none(handle);
            mpg123_format(handle, kRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
            for (;;) {
                std::size_t done = 0;
                const int result = mpg123_read(handle, buffer.data(), buffer.size(), &done);
                frames += std::int64_t(done / 4);
                benchmark::DoNotOptimize(buffer.data());
                if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
                    break;
            }
            mpg123_close(handle);
            mpg123_delete(handle);
        }
        const double cpu = processCpuSeconds() - cpu0;
        const double perHour = cpu * 3600.0 / (double(frames) / kRate);
        keepLowest("floor", perHour);
        state.counters["cpu_s_per_hour"] = perHour;
        state.counters["audio_s"] = double(frames) / kRate;
    }
}

// The player looping the file through an unpaced null sink until `passes` passes
// were handed over.
double loopThroughPlayer(const QString& path, benchmark::State& state)
{
    audio::useNullSink(audio::Pacing::Unpaced);
    audio::resetOutputStatistics();
    const auto url = NSURL::fileURLWithPath(path);
    const std::int64_t target = framesPerPass * passes;
    const double cpu0 = processCpuSeconds();
    auto player = std::make_unique<AudioPlayer>();
    player->initWithURL(url.get());
    player->play();
    while (audio::outputStatistics().framesHandedToSink < target)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    player->stop();
    player.reset();
    audio::waitUntilOutputIdle(10000);
    const double cpu = processCpuSeconds() - cpu0;
    const double seconds = double(audio::outputStatistics().framesHandedToSink) / kRate;
    state.counters["audio_s"] = seconds;
    return cpu * 3600.0 / seconds;
}

void Mp3LoopThroughPlayer(benchmark::State& state)
{
    for (auto _ : state) {
        const double perHour = loopThroughPlayer(mp3Path, state);
        keepLowest("mp3", perHour);
        state.counters["cpu_s_per_hour"] = perHour;
    }
}

void WavLoopThroughPlayer(benchmark::State& state)
{
    for (auto _ : state) {
        const double perHour = loopThroughPlayer(wavPath, state);
        keepLowest("wav", perHour);
        state.counters["cpu_s_per_hour"] = perHour;
    }
}

// From initWithURL to the first sample handed to the sink, for the ten-minute MP3.
void StartLatency(benchmark::State& state)
{
    std::vector<double> latencies;
    const auto url = NSURL::fileURLWithPath(mp3Path);
    for (auto _ : state) {
        audio::useNullSink(audio::Pacing::Unpaced);
        audio::resetOutputStatistics();
        const auto start = std::chrono::steady_clock::now();
        auto player = std::make_unique<AudioPlayer>();
        player->initWithURL(url.get());
        player->play();
        while (!audio::outputStatistics().firstFrameHandedAt)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const auto first = *audio::outputStatistics().firstFrameHandedAt;
        latencies.push_back(std::chrono::duration<double, std::milli>(first - start).count());
        state.PauseTiming();
        player->stop();
        player.reset();
        audio::waitUntilOutputIdle(10000);
        state.ResumeTiming();
    }
    std::sort(latencies.begin(), latencies.end());
    figures["latency_median_ms"] = latencies[latencies.size() / 2];
    figures["latency_max_ms"] = latencies.back();
    state.counters["median_ms"] = figures["latency_median_ms"];
    state.counters["max_ms"] = figures["latency_max_ms"];
}

// Opening reads the first frame only: a ten-minute MP3 opens about as fast as a
// one-second one.
void OpenMp3(benchmark::State& state, const QString* path, const char* key)
{
    const auto url = NSURL::fileURLWithPath(*path);
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        AudioFileID file = nullptr;
        AudioFileOpenURL(url.get(), kAudioFileReadPermission, kAudioFileCAFType, &file);
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        AudioFileClose(file);
    }
    std::sort(times.begin(), times.end());
    figures[key] = times[times.size() / 2];
    state.counters["median_us"] = figures[key];
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--minutes=", 10) == 0)
            minutes = std::max(1, std::atoi(argv[i] + 10));
        else if (std::strncmp(argv[i], "--repetitions=", 14) == 0)
            repetitions = std::max(1, std::atoi(argv[i] + 14));
        else if (std::strncmp(argv[i], "--passes=", 9) == 0)
            passes = std::max(1, std::atoi(argv[i] + 9));
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    QCoreApplication app(restCount, rest.data());
    prepareSounds();
    if (framesPerPass <= 0) {
        std::fprintf(stderr, "could not make the benchmark sounds\n");
        return 1;
    }

    // Floor and player take turns, so that a change in the machine's load touches both.
    for (int r = 0; r < repetitions; ++r) {
        benchmark::RegisterBenchmark("Mp3DecodeFloor", Mp3DecodeFloor)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
        benchmark::RegisterBenchmark("Mp3LoopThroughPlayer", Mp3LoopThroughPlayer)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
        benchmark::RegisterBenchmark("WavLoopThroughPlayer", WavLoopThroughPlayer)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    benchmark::RegisterBenchmark("StartLatency", StartLatency)->Iterations(20)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OpenMp3/1s", OpenMp3, &shortMp3Path, "open_short_us")
        ->Iterations(50)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("OpenMp3/10min", OpenMp3, &mp3Path, "open_long_us")
        ->Iterations(50)
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    auto has = [](const char* key) { return figures.count(key) > 0; };
    std::printf("\nSound of %d minutes, %d passes per loop, lowest of %d runs; CPU seconds per hour of sound "
                "(process CPU time):\n",
        minutes, passes, repetitions);
    if (has("floor"))
        std::printf("  bare libmpg123 decode (floor)  %7.2f\n", figures["floor"]);
    // Each round runs floor, MP3 and WAV one after the other: their ratio within a
    // round is the least touched by a load that changes between rounds.
    auto medianRatio = [](const char* key) {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < std::min(runs[key].size(), runs["floor"].size()); ++i)
            ratios.push_back(runs[key][i] / runs["floor"][i]);
        std::sort(ratios.begin(), ratios.end());
        return ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
    };
    if (has("mp3") && has("floor"))
        std::printf("  median of the rounds' own ratios: MP3 %.3f x floor, WAV %.3f x floor\n",
            medianRatio("mp3"), medianRatio("wav"));
    if (has("mp3") && has("floor"))
        std::printf("  MP3 looped through AudioPlayer %7.2f  = %.3f x floor (goal <= 1.10)\n", figures["mp3"],
            figures["mp3"] / figures["floor"]);
    if (has("wav") && has("floor"))
        std::printf("  WAV looped through AudioPlayer %7.2f  = %.3f x MP3 floor (goal <= 0.15)\n",
            figures["wav"], figures["wav"] / figures["floor"]);
    if (has("latency_median_ms"))
        std::printf("initWithURL to first sample at the sink, %d-minute MP3: median %.3f ms, max %.3f ms of "
                    "20 (goal <= 10)\n",
            minutes, figures["latency_median_ms"], figures["latency_max_ms"]);
    if (has("open_short_us") && has("open_long_us"))
        std::printf("AudioFileOpenURL median: 1-second MP3 %.1f us, %d-minute MP3 %.1f us\n",
            figures["open_short_us"], minutes, figures["open_long_us"]);
    return 0;
}
