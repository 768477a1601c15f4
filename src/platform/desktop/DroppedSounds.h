#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QUrl>
#include <atomic>
#include <optional>

// Sound files dropped on the list from a file manager, and their copies in the
// application directory: which files are taken, the names they are kept under and
// one copy.
namespace desktop {

// The extensions of the files a drop takes, without the dot, in the order a
// message names them. The one place that says which files can be dropped.
QStringList droppedSoundExtensions();

// Whether a file's name ends in one of those extensions, letter case ignored.
bool hasDroppedSoundExtension(const QString& fileName);

struct DroppedFiles {
    QList<QByteArray> sounds; // the local sound files, as paths the system opens
    QStringList refused; // the names of everything else dropped
};

// Sorts what was dropped: a local regular file (or a link to one) with a sound
// file's extension is a sound; a folder, another kind of file or anything that is
// not a local file is refused.
DroppedFiles sortDroppedUrls(const QList<QUrl>& urls);

// The name a dropped sound is kept under: its own, with every "." before the
// extension made a space, so that the list shows it under its whole name and finds
// its file again (the list names a sound after what comes before its first ".").
// A name with nothing before the extension becomes "Sound".
QString keptSoundName(const QString& fileName);

// The first of "Rain.wav", "Rain 2.wav", "Rain 3.wav", ... that names no entry of
// the directory, of whatever kind. Each is made to fit the directory's limit on
// a name's length (NAME_MAX, counted in the bytes the file system stores): a name
// too long loses the end of the part before its number, a whole character at a
// time, so that "<a long name> 2.wav" still takes its number and its extension.
QString freeSoundName(const QString& directory, const QString& name);

// "<stem><suffix>.<extension>", the stem shortened from its end until the whole
// name takes no more than `limitBytes` bytes as a file name (UTF-8, each byte of
// a name that was not UTF-8 as itself). A character (a grapheme: a letter with
// its accents, an emoji with its modifiers) is kept whole or left out whole, and
// the white space a cut leaves at the stem's end goes too.
QString nameWithinLimit(
    const QString& stem, const QString& suffix, const QString& extension, qsizetype limitBytes);

// Copies a sound file into the directory under the first free form of its kept
// name. Only a regular file that says it holds bytes is read, and no further than
// the length it said when opened, so that a source that never ends (a FIFO put in
// the file's place, a /proc file such as /proc/kmsg, which claims no length) is
// never waited on. The copy is written under a hidden temporary name that the list
// does not take for a sound (".quorvale-XXXXXX.part"), flushed to the disk, and
// only then given its name, never over an existing entry; so an interrupted copy
// leaves no half file that lists as a sound. While `cancelled` turns true the copy
// stops at its next piece. The name it got, or none (the temporary file removed).
std::optional<QString> copySoundIntoDirectory(
    const QByteArray& source, const QString& directory, const std::atomic<bool>* cancelled = nullptr);

// Removes what interrupted copies left in the directory: the regular files named
// as a copy's temporary file. Answers how many it removed.
int removeInterruptedCopies(const QString& directory);

} // namespace desktop
