#pragma once

#include <QString>

// The per-user container (the home directory): Documents/ for the preferences
// database, and an application directory with the sounds.
namespace foundation {

// Where the program's own application directory with the bundled sounds lies:
// beside the executable, at ../share/quorvale/Quorvale.app, in the build tree and
// in the installed tree alike.
QString bundledApplicationDirectory();

// Makes the container ready on start: creates it and its Documents/ when missing,
// and, when no entry of it has a name containing ".app", creates Quorvale.app and
// copies the bundled files into it. A container that already has an application
// directory is used as it is, so a user's own files, and a user's deletions, stay.
// Never deletes or overwrites anything. Answers whether the container exists.
bool provisionContainer(const QString& home, const QString& bundledAppDir);

} // namespace foundation
