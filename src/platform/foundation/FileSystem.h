#pragma once

#include "platform/foundation/Text.h"

#include <QStringList>

#include <optional>

// Files and directories, as the system relies on them. Paths are texts; they are
// handed to the operating system in the file system's own encoding, so a name that
// is not valid UTF-8 never crashes anything (it may simply not be found again).
namespace foundation {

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

// Copies a regular file; answers whether it succeeded. Never replaces an existing
// file and leaves no partial file behind on failure.
bool copyItemAtPath_toPath(const QString& source, const QString& destination);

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
