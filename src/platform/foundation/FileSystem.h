#pragma once

#include "platform/foundation/Text.h"

#include <QStringList>
#include <functional>
#include <optional>

// Files and directories, as the system relies on them. Paths are texts; names go
// to and from the operating system through fileNameFromBytes and fileNameBytes, so
// a name that is not valid UTF-8 lists, shows and opens like any other.
namespace foundation {

// A file name's bytes as a text, and back again, exactly. Valid UTF-8 decodes as
// usual; each byte that is not part of a valid UTF-8 sequence (a name written in
// Latin-1, say) becomes the lone surrogate U+DC00 + byte, which no valid name
// holds, and turns back into that byte. So every name read from a directory opens
// again, instead of losing its bytes to U+FFFD.
QString fileNameFromBytes(const QByteArray& bytes);
QByteArray fileNameBytes(const QString& name);

// The per-user container that holds the documents directory and the application
// directory. One place decides it: by default $XDG_DATA_HOME/quorvale, that is
// ~/.local/share/quorvale; the launch option --home replaces it.
QString NSHomeDirectory();
void setHomeDirectory(const QString& path);

// The user's documents directories, tilde expanded: one entry, <home>/Documents.
QStringList NSSearchPathForDirectoriesInDomains_documents();

// A directory and a name joined as one path component.
QString stringByAppendingPathComponent(const QString& directory, const QString& component);

// Whether anything (file, directory, other) exists at a path.
bool fileExistsAtPath(const QString& path);

// Copies a regular file; answers whether it succeeded. The copy is made under a
// temporary name beside the destination and takes the destination's name only once
// it is complete and on the disk, so that no one ever finds a partial copy there,
// not even after the program was killed halfway. Never replaces an existing file:
// when one is there (another process was faster), the copy fails and is removed.
bool copyItemAtPath_toPath(const QString& source, const QString& destination);

// Copies one open file to another, in pieces, asking `goOn` before each piece
// (when given): to its end, or only its first `size` bytes, beyond which nothing
// is read, so that a source that never ends is read no further than it said it
// was long (a source that ends sooner fails). Answers whether all was copied.
bool copyFileContents(int in, int out, std::optional<qint64> size, const std::function<bool()>& goOn = {});

// A new empty file beside a path, under a hidden temporary name of its own
// (".<name>.XXXXXX"), in which to make a file that is to appear at that path only
// when complete. None when the directory cannot hold it.
OptionalText makeTemporaryFileBeside(const QString& path);

// Removes what makeTemporaryFileBeside made beside a path and nothing placed (a
// start killed while it made the file): the regular files ".<name>.XXXXXX", and
// the -journal, -wal and -shm SQLite may have kept beside one. Only once a regular
// file is at the path: until then a temporary file may be another start's, still
// at work, and once it is there no other can take its place. Answers how many it
// removed.
int removeTemporaryFilesBeside(const QString& path);

// Gives the complete file at `temporary` the name `destination` when nothing is
// there, in one step (a hard link; where the file system has none, a rename that
// replaces nothing), and removes the temporary name in any case. Answers whether
// the file is now at `destination`.
bool placeFileAtFreePath(const QString& temporary, const QString& destination);

// Renames a file or directory to a path where nothing is, in one step that
// replaces nothing; answers whether it did.
bool moveItemAtPath_toFreePath(const QString& source, const QString& destination);

// Removes a file (not a directory); answers whether it did.
bool removeFileAtPath(const QString& path);

// Moves the entry at a path aside when it is not a regular file (a symbolic link,
// dangling or not, a directory, a FIFO, a socket, a device), to the first free name
// "<name>.moved-aside", "<name>.moved-aside-2", ... in the same directory, so
// that nothing is deleted and nothing is replaced. A regular file, or nothing, is
// left alone. Answers whether it moved an entry.
bool moveAsideUnlessRegularFile(const QString& path);

// Removes the file at a path if it is a regular file of no bytes, which holds
// nothing to lose; anything else is left alone. Answers whether it removed one.
bool removeEmptyFileAtPath(const QString& path);

// The names of a directory's entries, one level deep, without "." and "..";
// none when the path cannot be listed. The names come in a stable order, by name
// with letter case ignored (then by exact name), so the list a user sees is
// alphabetical and the same at every start.
std::optional<QStringList> directoryContentsAtPath(const QString& path);

// Whether a path names a regular file (or a link to one).
bool isRegularFileAtPath(const QString& path);

} // namespace foundation
