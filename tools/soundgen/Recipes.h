#pragma once

#include <string_view>
#include <vector>

class LoopBuffer;
class Random;

// How each bundled sound is made. Every sound is built as a loop (see LoopBuffer):
// its noise is periodic, its events are placed modulo its length, its filters
// run twice around it and its slow changes follow curves with whole numbers of
// cycles per loop. Nothing is recorded or taken from elsewhere.
enum class FileKind { Wav16, WavUnsigned8, Mp3 };

struct Recipe {
    std::string_view fileName;
    FileKind kind;
    int rate;
    int channels;
    double seconds;
    // The loop is scaled to the louder level that keeps both its highest sample
    // at or below peakDb and its RMS level at or below rmsDb (dB full scale).
    double peakDb;
    double rmsDb;
    void (*make)(LoopBuffer&, Random&);
};

const std::vector<Recipe>& recipes();
const Recipe* findRecipe(std::string_view fileName);
