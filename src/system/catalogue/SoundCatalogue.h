#pragma once

#include "platform/foundation/Text.h"

// The sound catalogue: the ".wav" and ".mp3" entries of the application directory,
// each split at its first "." into a name and a three-character type.
namespace catalogue {

// Finds the application directory, the first entry of the home directory whose
// name contains ".app" (letter case ignored), and stores its listing in aData.
// Sets directoryPath and directoryContents on the way. With no such entry there is
// no application directory, and aData holds no entries: the catalogue is empty.
void findSongs(QString& directoryPath, QStringList& directoryContents);

// Rebuilds theVesks and theType from aData, in listing order.
void addSongs();

} // namespace catalogue
