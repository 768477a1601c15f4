#pragma once

#include "platform/audio/impl/OutputFormat.h"

#include <QString>
#include <memory>
#include <mutex>
#include <sndfile.h>
#include <vector>

namespace audio {

// The WAV file the capture sink records into. It is a valid WAV from the moment it
// is made: libsndfile rewrites the header after every write, so the file can be
// read while the program runs or after it was killed. The first stream that writes
// gives the file its format (nothing is lost: the file is empty until then); a
// later stream of another format is converted to it.
class CaptureFile {
public:
    // Keeps what a conversion needs from one block of a stream to the next.
    struct Conversion {
        double position = 0;
        std::vector<float> previous;
    };

    static std::shared_ptr<CaptureFile> create(const QString& path);
    ~CaptureFile();
    CaptureFile(const CaptureFile&) = delete;
    CaptureFile& operator=(const CaptureFile&) = delete;

    void write(const OutputFormat& format, const char* samples, std::size_t frames, Conversion& conversion);
    // Frames in the file so far.
    std::int64_t framesWritten();

private:
    CaptureFile(QString path, SNDFILE* file, const OutputFormat& format);
    static SNDFILE* openFor(const QString& path, const OutputFormat& format);
    void writeConverted(
        const OutputFormat& format, const char* samples, std::size_t frames, Conversion& conversion);

    const QString m_path;
    std::mutex m_mutex;
    SNDFILE* m_file;
    OutputFormat m_format;
    bool m_written = false;
    std::int64_t m_frames = 0;
};

} // namespace audio
