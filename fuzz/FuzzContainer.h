#pragma once

#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

// One scratch container for a whole fuzzing run: made the home directory once, and
// emptied again before every input so that no input sees what the last one left.
class FuzzContainer {
public:
    FuzzContainer();
    ~FuzzContainer();

    QString home() const { return m_dir.path(); }
    QString documents() const;
    QString appDir() const;

    // Removes everything in the container, then makes Documents/ and Quorvale.app/.
    void reset() const;

private:
    void removeContents() const;

    QTemporaryDir m_dir;
};

// A property that every input must keep; a broken one ends the run with a report,
// which libFuzzer keeps as a crashing input.
void require(bool holds, const char* property);

// The bytes written to a file, replacing what it held.
bool writeBytes(const QString& path, const std::uint8_t* data, std::size_t size);
