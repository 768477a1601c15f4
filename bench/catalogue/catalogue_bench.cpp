// The row count's catalogue rebuild over an application directory of 10,000
// entries, against the least such a rebuild can cost: one pass that appends every
// entry's name to a new list. Goal: under 1 ms per row count. Printed as ratios of
// figures measured in this one run.
#include "system/catalogue/SoundCatalogue.h"
#include "system/screens/RootViewController.h"
#include "system/shell/SharedState.h"

#include <QApplication>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int entries = 10000;
constexpr double goalMicroseconds = 1000.0;

// A listing like a large sound folder: mostly sounds of both types and both
// cases, some other files, names of ordinary length.
QStringList largeListing()
{
    const char* const kinds[]
        = { "Ocean Waves %1.mp3", "Rain on a Tin Roof %1.wav", "Thunder %1.MP3", "a.b.%1.wav", "notes %1.txt",
              "Field Recording %1 (edit).Wav", "cover %1.png", "Night Crickets %1.mp3" };
    QStringList listing;
    for (int i = 0; i < entries; ++i)
        listing.append(QString::fromLatin1(kinds[i % std::size(kinds)]).arg(i, 5, 10, QLatin1Char('0')));
    return listing;
}

void addSongs(benchmark::State& state)
{
    aData = largeListing();
    for (auto _ : state) {
        catalogue::addSongs();
        benchmark::DoNotOptimize(theVesks.size());
    }
}

// The main screen's row count, which rebuilds the catalogue and counts it.
void rowCount(benchmark::State& state)
{
    aData = largeListing();
    RootViewController screen;
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.tableView_numberOfRowsInSection(nullptr, 0));
}

// The peer: a new list built by appending every entry, no search and no split.
void appendEveryName(benchmark::State& state)
{
    const QStringList listing = largeListing();
    for (auto _ : state) {
        QStringList copy;
        copy.reserve(listing.size());
        for (const QString& name : listing)
            copy.append(name);
        benchmark::DoNotOptimize(copy.size());
    }
}

BENCHMARK(addSongs)->Unit(benchmark::kMicrosecond);
BENCHMARK(rowCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(appendEveryName)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's CPU time per iteration, in microseconds.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            microseconds[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    std::map<std::string, double> microseconds;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    const double rebuild = collector.microseconds["addSongs"];
    const double rows = collector.microseconds["rowCount"];
    const double peer = collector.microseconds["appendEveryName"];
    if (rebuild <= 0 || rows <= 0 || peer <= 0)
        return 1;
    std::printf("\nrow count with %d entries: %.1f us per call (CPU time); addSongs alone %.1f us\n", entries,
        rows, rebuild);
    std::printf(
        "  against the goal of %.0f us: %.3f x (goal: below 1)\n", goalMicroseconds, rows / goalMicroseconds);
    std::printf("  against one pass appending every name (%.1f us): %.2f x\n", peer, rows / peer);
    return 0;
}
