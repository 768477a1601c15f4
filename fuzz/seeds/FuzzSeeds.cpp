// Writes the seed inputs of the fuzz targets into DIR/preferences, DIR/catalogue
// and DIR/audio: preference databases of the shapes the readers meet, directory
// listings, and short sound files of every format the player reads (and the
// project's own sound maker writes: 16-bit and unsigned 8-bit WAV, MP3 with the
// LAME tag; FLAC, Ogg Vorbis and Opus as libsndfile writes them), in every listed
// extension's contents.
#include "system/preferences/PreferencesTable.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <lame/lame.h>
#include <sndfile.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Set by the writers below when a seed cannot be made and not cleared again: the run carries on
// with the remaining seeds, and main turns the flag into exit status 1.
bool failed = false;

// A string literal's bytes, NULs included, without the terminating one.
template <std::size_t N> std::string bytesOf(const char (&literal)[N])
{
    // N counts the literal's terminating NUL, so N - 1 drops just that one. Building the string
    // from a plain pointer would stop at the first NUL and turn "\0rain.wav" into an empty string.
    return std::string(literal, N - 1);
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // One test covers a failed open as well as a failed write, because writing to a stream that
    // did not open leaves it in the failed state.
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        failed = true;
    }
}

// Runs the statements in list order on a fresh file. A failing statement is reported and the later
// ones still run, so a seed may be left partly built while the run ends with status 1.
void database(const fs::path& path, const std::vector<const char*>& statements)
{
    // A file from an earlier run would keep its tables and rows: "CREATE TABLE other" would fail
    // and inserted rows would pile up. Removing a path that does not exist is no error.
    fs::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        failed = true;
    } else {
        for (const char* sql : statements) {
            char* error = nullptr;
            if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
                std::fprintf(stderr, "%s: %s\n", sql, error ? error : "");
                failed = true;
            }
            // The message is allocated by SQLite and has to be freed by it; after a successful
            // statement the pointer is still null, which sqlite3_free accepts.
            sqlite3_free(error);
        }
    }
    // Reached after a failed open too, since SQLite usually hands out a handle even then, and
    // closing a null one does nothing.
    sqlite3_close(db);
}

constexpr const char* createPref = preferences::createTableStatement;

void preferenceSeeds(const fs::path& dir)
{
    // Small pages keep the seeds small, so the mutations land in what matters.
    const char* small = "PRAGMA page_size=512";
    database(dir / "default-row.db",
        { small, createPref, "INSERT INTO pref VALUES ('0', '1', '0', '0', '0', '1', '5')" });
    database(dir / "set-row.db",
        { small, createPref, "INSERT INTO pref VALUES ('1', '0', '1', '30', '2', '0', '12')" });
    // The two rows differ in every column but the third's neighbours are not all numbers either:
    // 'abc' is no number, and 'it''s' is stored as it's, with a single quote inside.
    database(dir / "two-rows.db",
        { small, createPref, "INSERT INTO pref VALUES ('1', '1', '1', '1', '1', '1', '1')",
            "INSERT INTO pref VALUES ('0', '0', '0', '45', 'abc', '0', 'it''s')" });
    // Literals that are not plain digit texts: NULL, integers, a fraction, a negative, a value
    // beyond 32 bits (99999999999 against 2147483647), a blob whose first byte is NUL, and an
    // empty text.
    database(dir / "nulls-and-numbers.db",
        { small, createPref, "INSERT INTO pref VALUES (NULL, 1, 0.5, -1, 99999999999, x'00ff', '')" });
    // Fewer columns than the usual seven, and below it more, for code that addresses columns by
    // position.
    database(dir / "three-columns.db",
        { small, "CREATE TABLE pref (play, cplay, auto)", "INSERT INTO pref VALUES ('1', '1', '1')" });
    database(dir / "nine-columns.db",
        { small, "CREATE TABLE pref (a, b, c, d, e, f, g, h, i)",
            "INSERT INTO pref VALUES ('1', '1', '1', '5', '2', '1', '9', 'x', 'y')" });
    database(dir / "empty-table.db", { small, createPref });
    database(dir / "other-table.db", { small, "CREATE TABLE other (x)", "INSERT INTO other VALUES (1)" });
    // A view answers a SELECT on pref just as a table would, but SQLite refuses to UPDATE it
    // without an INSTEAD OF trigger, so reading works where writing fails.
    database(dir / "view.db",
        { small, "CREATE TABLE t (a, b, c, d, e, f, g)",
            "INSERT INTO t VALUES ('1', '1', '0', '7', '1', '1', '3')",
            "CREATE VIEW pref AS SELECT * FROM t" });
    // RAISE(IGNORE) skips the row without raising an error: an UPDATE reports success and the
    // stored values stay as they were.
    database(dir / "trigger.db",
        { small, createPref, "INSERT INTO pref VALUES ('0', '1', '0', '0', '0', '1', '5')",
            "CREATE TRIGGER keep BEFORE UPDATE ON pref BEGIN SELECT RAISE(IGNORE); END" });
    // The checkpoint moves the row from the write-ahead log into the main file, so the .db is
    // complete on its own. Its header still records WAL mode, which the next connection then uses.
    database(dir / "wal.db",
        { small, "PRAGMA journal_mode=WAL", createPref,
            "INSERT INTO pref VALUES ('1', '1', '1', '2', '3', '1', '4')",
            "PRAGMA wal_checkpoint(TRUNCATE)" });
    writeFile(dir / "empty.db", "");
    writeFile(dir / "text.db", "this is not an SQLite file at all\n");
    // The signature is 16 bytes with its NUL; 84 zeros bring the file to 100, the exact length of
    // an SQLite header, with no page content after it.
    writeFile(dir / "header-only.db", bytesOf("SQLite format 3\0") + std::string(84, '\0'));
}

void catalogueSeeds(const fs::path& dir)
{
    // Byte 0: bit 0 UTF-16 names, bit 1 the first name is a directory of the home.
    writeFile(
        dir / "plain.bin", bytesOf("\0rain.wav/Thunder.MP3/a.b.wav/song.mp3.txt/notes.wavy/.wav/readme.txt"));
    writeFile(dir / "quotes-newlines.bin", bytesOf("\0it's \"x\".wav/line\nbreak.mp3/ space .Mp3"));
    // In order: two bytes that never occur in UTF-8, a valid two-byte letter, a lead byte without
    // its continuation, and the three-byte form of the surrogate U+D800, which UTF-8 forbids.
    writeFile(dir / "invalid-utf8.bin", bytesOf("\0\xff\xfe.wav/caf\xc3\xa9.mp3/\xc3.wav/\xed\xa0\x80.mp3"));
    writeFile(dir / "app-dir.bin", bytesOf("\2A.app/x.wav/y.mp3"));
    std::string utf16("\1", 1);
    // Each unit is stored low byte first, so U+00E9 becomes E9 00. The \xd800 is a lone surrogate,
    // while U+1F3B5 is a proper pair, D83C DFB5.
    for (char16_t unit : std::u16string(u"caf\u00e9.wav/\xd800.mp3/\U0001F3B5.WAV/a.app")) {
        utf16.push_back(static_cast<char>(unit & 0xff));
        utf16.push_back(static_cast<char>(unit >> 8));
    }
    writeFile(dir / "utf16.bin", utf16);
}

// A short tone with a little noise, so that the encoders have something to code.
std::vector<float> tone(int rate, int channels, double seconds)
{
    // The product is cut to whole frames: 22050 Hz for 0.05 s gives 1102, not 1102.5.
    const auto frames = static_cast<std::size_t>(rate * seconds);
    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    // The fixed start value gives the same noise on every run, so the seeds are reproducible; the
    // unsigned multiplication wraps by definition.
    std::uint32_t noise = 1;
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            noise = noise * 1664525u + 1013904223u;
            const double t = static_cast<double>(i) / rate;
            // Samples are interleaved by channel, and channel c sounds at 440 + 110 * c Hz, so
            // channels can be told apart. The upper 24 bits of the noise scale to 0..1, then to
            // -0.025..0.025; with the sine's 0.5 the peak stays near 0.525, inside the -1..1 range
            // of float audio.
            samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)]
                = static_cast<float>(0.5 * std::sin(2.0 * M_PI * (440.0 + 110.0 * c) * t)
                    + 0.05 * ((noise >> 8) / 16777216.0 - 0.5));
        }
    }
    return samples;
}

// Serves the FLAC and Ogg rows as well as the WAV ones, since the format value alone decides what
// libsndfile writes.
void wav(const fs::path& path, int format, int rate, int channels)
{
    SF_INFO info {};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        // There is no handle to ask, so the null argument fetches the error of the failed open.
        // Only this seed is lost.
        std::fprintf(stderr, "%s: %s\n", path.c_str(), sf_strerror(nullptr));
        failed = true;
        return;
    }
    const std::vector<float> samples = tone(rate, channels, 0.05);
    // The call counts frames, not samples, hence the division: 800 stereo samples are 400 frames.
    sf_writef_float(
        file, samples.data(), static_cast<sf_count_t>(samples.size() / static_cast<std::size_t>(channels)));
    sf_close(file);
}

// Builds the whole file in memory, because the finished tag has to replace bytes at the start
// after encoding ends. All settings must be made before lame_init_params.
void mp3(const fs::path& path, int rate, int channels, bool vbr, bool lameTag, bool id3)
{
    lame_global_flags* lame = lame_init();
    lame_set_in_samplerate(lame, rate);
    lame_set_num_channels(lame, channels);
    lame_set_mode(lame, channels == 1 ? MONO : JOINT_STEREO);
    if (vbr) {
        lame_set_VBR(lame, vbr_default);
        lame_set_VBR_quality(lame, 5.0f);
    } else {
        // Of the constant-rate rows, those at 44100 and 48000 Hz take 128 kbit/s, those at 22050
        // and 8000 Hz take 32.
        lame_set_brate(lame, rate >= 32000 ? 128 : 32);
    }
    // LAME writes the tag by default, so the untagged seeds need the explicit 0.
    lame_set_bWriteVbrTag(lame, lameTag ? 1 : 0);
    if (lame_init_params(lame) < 0) {
        std::fprintf(stderr, "%s: lame_init_params failed\n", path.c_str());
        failed = true;
        lame_close(lame);
        return;
    }
    const std::vector<float> samples = tone(rate, channels, 0.15);
    const int frames = static_cast<int>(samples.size()) / channels;
    std::vector<float> left(static_cast<std::size_t>(frames)), right(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        left[static_cast<std::size_t>(i)] = samples[static_cast<std::size_t>(i * channels)];
        // With one channel the index equals the left one's, so both buffers hold the same signal;
        // with two, frame 3 takes samples 6 and 7.
        right[static_cast<std::size_t>(i)] = samples[static_cast<std::size_t>(i * channels + channels - 1)];
    }
    // LAME's documented worst case is 1.25 bytes per sample plus 7200, and the flush may want
    // another 7200; 1200 frames get 18784 bytes.
    std::vector<unsigned char> out(static_cast<std::size_t>(frames) * 2 + 16384);
    int size = lame_encode_buffer_ieee_float(
        lame, left.data(), right.data(), frames, out.data(), static_cast<int>(out.size()));
    size += lame_encode_flush(lame, out.data() + size, static_cast<int>(out.size()) - size);
    std::string bytes(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(size));
    if (lameTag) {
        // The first frame is the tag's placeholder; the finished tag takes its place.
        std::vector<unsigned char> tag(4096);
        // The tag holds totals known only after the flush, and lives in the encoder, so it is
        // fetched between the flush and lame_close.
        const std::size_t tagSize = lame_get_lametag_frame(lame, tag.data(), tag.size());
        if (tagSize > 0 && tagSize <= bytes.size())
            bytes.replace(0, tagSize, reinterpret_cast<const char*>(tag.data()), tagSize);
    }
    lame_close(lame);
    if (id3) {
        // An ID3v2.3 header with one small text frame, as many players write.
        const std::string frame = bytesOf("TIT2\0\0\0\x05\0\0\0Seed");
        // The frame is 15 bytes: four of name, four of size, two of flags, one for the encoding
        // and "Seed"; its size field of 5 covers the last two. The tag size uses seven bits per
        // byte, so 15 fits in the one byte appended here. It goes in front only now, as the tag
        // replacement above works from byte 0.
        std::string header("ID3\3\0\0\0\0\0", 9);
        header.push_back(static_cast<char>(frame.size()));
        bytes = header + frame + bytes;
    }
    writeFile(path, bytes);
}

void audioSeeds(const fs::path& dir)
{
    struct Wav {
        const char* name;
        int format;
        int rate;
        int channels;
    };
    // The rows vary encoding, rate and channel count. By their first bytes, openAudioFileReader
    // sends the FLAC and Ogg rows to another reader than the RIFF ones.
    const Wav wavs[] = {
        { "pcm16-stereo-44100.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2 },
        { "pcm16-mono-22050.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1 },
        { "pcmu8-mono-8000.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 8000, 1 },
        { "pcmu8-stereo-11025.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 11025, 2 },
        { "pcm24-stereo-48000.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 48000, 2 },
        { "pcm32-mono-44100.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 44100, 1 },
        { "float-stereo-44100.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2 },
        { "double-mono-8000.wav", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 8000, 1 },
        { "ulaw-mono-8000.wav", SF_FORMAT_WAV | SF_FORMAT_ULAW, 8000, 1 },
        { "alaw-stereo-8000.wav", SF_FORMAT_WAV | SF_FORMAT_ALAW, 8000, 2 },
        { "ima-adpcm-mono-22050.wav", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 22050, 1 },
        { "ms-adpcm-stereo-22050.wav", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 22050, 2 },
        { "gsm-mono-8000.wav", SF_FORMAT_WAV | SF_FORMAT_GSM610, 8000, 1 },
        { "wavex-pcm16-6ch-48000.wav", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 48000, 6 },
        { "rf64-pcm16-stereo-44100.wav", SF_FORMAT_RF64 | SF_FORMAT_PCM_16, 44100, 2 },
        // The compressed kinds libsndfile also writes, named as they are downloaded.
        { "flac-pcm16-stereo-44100.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2 },
        { "flac-pcm24-mono-48000.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 48000, 1 },
        { "flac-pcm8-mono-8000.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_S8, 8000, 1 },
        { "vorbis-stereo-44100.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2 },
        { "vorbis-mono-22050.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 1 },
        { "opus-stereo-48000.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000, 2 },
        { "opus-mono-16000.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 16000, 1 },
    };
    for (const Wav& w : wavs)
        wav(dir / w.name, w.format, w.rate, w.channels);

    struct Mp3 {
        const char* name;
        int rate;
        int channels;
        bool vbr, lameTag, id3;
    };
    const Mp3 mp3s[] = {
        { "cbr-stereo-44100-lametag.mp3", 44100, 2, false, true, false },
        { "vbr-stereo-44100-lametag.mp3", 44100, 2, true, true, false },
        { "cbr-mono-22050-lametag.mp3", 22050, 1, false, true, false },
        { "vbr-mono-16000-id3.mp3", 16000, 1, true, true, true },
        { "cbr-mono-8000-mpeg25.mp3", 8000, 1, false, false, false },
        { "cbr-stereo-48000-untagged.mp3", 48000, 2, false, false, true },
    };
    for (const Mp3& m : mp3s)
        mp3(dir / m.name, m.rate, m.channels, m.vbr, m.lameTag, m.id3);
    writeFile(dir / "empty.wav", "");
    // Sixteen bytes: enough to be recognised as WAVE by the first twelve, but the file ends right
    // after the "fmt " chunk's name.
    writeFile(dir / "riff-header-only.wav", bytesOf("RIFF\x24\0\0\0WAVEfmt "));
    writeFile(dir / "flac-marker-only.flac", "fLaC");
    writeFile(dir / "ogg-capture-only.ogg", "OggS");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    // None of the writers creates a directory, so these must exist first; ones that are already
    // there are accepted.
    for (const char* target : { "preferences", "catalogue", "audio" })
        fs::create_directories(root / target);
    preferenceSeeds(root / "preferences");
    catalogueSeeds(root / "catalogue");
    audioSeeds(root / "audio");
    return failed ? 1 : 0;
}
