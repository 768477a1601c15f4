#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <list>
#include <optional>
#include <thread>

// Sound files dropped on the list from a file manager, and their copies in the
// application directory.
namespace ui {

struct DroppedFiles {
    QList<QByteArray> sounds; // the local .wav and .mp3 files, as paths the system opens
    QStringList refused; // the names of everything else dropped
};

// Sorts what was dropped: a local regular file (or a link to one) whose name ends
// in ".wav" or ".mp3", letter case ignored, is a sound; a folder, another kind of
// file or anything that is not a local file is refused.
DroppedFiles sortDroppedUrls(const QList<QUrl>& urls);

// The name a dropped sound is kept under: its own, with every "." before the
// extension made a space, so that the list shows it under its whole name and finds
// its file again (the list names a sound after what comes before its first ".").
// A name with nothing before the extension becomes "Sound".
QString keptSoundName(const QString& fileName);

// The first of "Rain.wav", "Rain 2.wav", "Rain 3.wav", ... that names no entry of
// the directory, of whatever kind.
QString freeSoundName(const QString& directory, const QString& name);

// Copies a sound file into the directory under the first free form of its kept
// name. The copy is written under a hidden temporary name that the list does not
// take for a sound (".quorvale-XXXXXX.part"), flushed to the disk, and only then
// renamed, never over an existing entry; so an interrupted copy leaves no half
// file that lists as a sound. The name it got, or none (the temporary file removed).
std::optional<QString> copySoundIntoDirectory(const QByteArray& source, const QString& directory);

// Copies dropped sounds on threads of their own, so that a large file does not
// hold up the main thread (which refills the sound that plays), and tells of each
// finished drop on the main thread. Its teardown waits for copies under way.
class SoundImport : public QObject {
public:
    // The names the sounds got; the ones that could not be copied are missing.
    using Finished = std::function<void(const QStringList& copied)>;

    explicit SoundImport(QObject* parent = nullptr);
    ~SoundImport() override;

    void start(const QList<QByteArray>& sources, const QString& directory, Finished finished);

private:
    struct Copy {
        std::thread thread;
        bool done = false; // set on the main thread once its answer is in
    };
    void joinFinished();

    std::list<Copy> m_copies;
};

} // namespace ui
