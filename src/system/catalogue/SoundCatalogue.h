#pragma once

#include "platform/foundation/Text.h"

// The sound catalogue: the ".wav", ".mp3", ".ogg", ".flac" and ".opus" entries of
// the application directory, each split at its first "." into a name and a type of
// three characters (four when the name's first sound pattern is ".flac" or ".opus").
namespace catalogue {

// Finds the application directory, the first entry of the home directory whose
// name contains ".app" (letter case ignored), and stores its listing in aData.
// Sets directoryPath and directoryContents on the way. With no such entry there is
// no application directory, and aData holds no entries: the catalogue is empty.
void findSongs(QString& directoryPath, QStringList& directoryContents);

// Rebuilds theVesks and theType from aData, in listing order.
void addSongs();

} // namespace catalogue
