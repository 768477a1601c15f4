// Makes the sounds that ship in Quorvale's application directory.
//
//   quorvale_soundgen [--seed N] OUTPUT...
//
// Each OUTPUT's file name ("Rain.wav", "Ocean Waves.mp3", ...) says which sound
// to make; the same seed always makes the same files.

#include "LoopBuffer.h"
#include "Mp3File.h"
#include "Random.h"
#include "Recipes.h"
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t defaultSeed = 20240611;

// Converts decibels to an amplitude factor, hence 20 rather than the 10 used for power: -20 dB
// gives 0.1 and 0 dB gives 1.
double fromDb(double db)
{
    return std::pow(10.0, db / 20.0);
}

void make(const std::string& output, std::uint64_t seed)
{
    const std::string name = std::filesystem::path(output).filename().string();
    const Recipe* recipe = findRecipe(name);
    if (!recipe)
        throw std::runtime_error("no sound is called \"" + name + "\"");

    LoopBuffer loop(recipe->rate, recipe->channels, recipe->seconds);
    // One generator serves both the recipe and the WAV dither after it, so a recipe that draws
    // more or fewer numbers also changes the dither. The name excludes the directory, so moving
    // the output leaves the seeding alone.
    Random random = Random::forName(seed, name);
    recipe->make(loop, random);
    const double peak = loop.peak();
    const double rms = loop.rms();
    // Written as a negated comparison so that NaN fails too; a zero peak must not reach the
    // division below.
    if (!(peak > 0.0) || !std::isfinite(peak))
        throw std::runtime_error(name + " came out silent or not finite");
    // The smaller gain meets both limits. With peak 0.5, RMS 0.1 and limits of 0 dB and -20 dB,
    // the gains are 2 and 1, so 1 is used.
    loop.scale(std::min(fromDb(recipe->peakDb) / peak, fromDb(recipe->rmsDb) / rms));

    // A bare file name has an empty parent path, so an error here need not matter; if a WAV's
    // directory really is unavailable, opening the file throws instead.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(output).parent_path(), ignored);
    switch (recipe->kind) {
    case FileKind::Wav16:
        WavFile::write(output, loop, WavFile::Sample::Signed16, random);
        break;
    case FileKind::WavUnsigned8:
        WavFile::write(output, loop, WavFile::Sample::Unsigned8, random);
        break;
    case FileKind::Mp3:
        Mp3File::write(output, loop);
        break;
    }
}

} // namespace

// Returns 2 for a bad command line and 1 when a sound fails, which also ends the run; outputs
// finished earlier stay in place.
int main(int argc, char** argv)
{
    std::uint64_t seed = defaultSeed;
    std::vector<std::string> outputs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--seed" && i + 1 < argc) {
            char* end = nullptr;
            seed = std::strtoull(argv[++i], &end, 10);
            // The end pointer stops at the first character not parsed, so "12x" is rejected.
            if (*end != '\0') {
                std::fprintf(stderr, "quorvale_soundgen: the seed is not a number\n");
                return 2;
            }
        } else if (argument == "--list") {
            // Listing ends the run at once, even if outputs were already named. The explicit
            // length is needed because a string_view need not end in a null character.
            for (const auto& recipe : recipes())
                std::printf("%.*s\n", static_cast<int>(recipe.fileName.size()), recipe.fileName.data());
            return 0;
        } else {
            outputs.push_back(argument);
        }
    }
    if (outputs.empty()) {
        std::fprintf(stderr, "usage: quorvale_soundgen [--seed N] [--list] OUTPUT...\n");
        return 2;
    }
    try {
        for (const auto& output : outputs)
            make(output, seed);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvale_soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
