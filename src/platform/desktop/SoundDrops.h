#pragma once

#include <QObject>
#include <functional>

class UITableView;

namespace desktop {

// Sound files dropped from a file manager on the list join the application
// directory. From this call on the list takes drops of files: the sound files of
// a drop (droppedSoundExtensions) are copied into the application directory, never
// over an entry there (a taken name gets a free one, "Rain 2.wav"), and then
// soundsAdded runs on the main thread, while the context lives. A drop that holds
// anything else copies nothing, and a sound that could not be copied is named; the
// list says both in a short message. The copies left behind by a run that ended
// while it copied are removed now, since this is called once at each start.
void acceptDroppedSounds(UITableView* list, QObject* context, std::function<void()> soundsAdded);

// The message over the list for a drop that held other files.
QString refusedDropMessage();
// The message over the list for the sounds of a drop that could not be copied.
QString failedCopyMessage(const QStringList& fileNames);

} // namespace desktop
