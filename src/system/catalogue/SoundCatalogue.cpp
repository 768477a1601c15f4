#include "system/catalogue/SoundCatalogue.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileSystem.h"
#include "system/shell/SharedState.h"

namespace catalogue {

void findSongs(QString& directoryPath, QStringList& directoryContents)
{
    directoryPath = foundation::NSHomeDirectory();
    directoryContents = foundation::directoryContentsAtPath(directoryPath).value_or(QStringList());
    const OptionalText applicationDirectory = foundation::firstApplicationDirectoryEntry(directoryContents);
    if (!applicationDirectory) {
        aData.clear();
        return;
    }
    directoryPath = foundation::NSHomeDirectory();
    const QString path = foundation::stringByAppendingPathComponent(directoryPath, *applicationDirectory);
    aData = foundation::directoryContentsAtPath(path).value_or(QStringList());
}

void addSongs()
{
    const qsizetype count = aData.size();
    QStringList names;
    QStringList types;
    names.reserve(count);
    types.reserve(count);
    for (const QString& entry : aData) {
        if (!entry.contains(QLatin1String(".wav"), Qt::CaseInsensitive)
            && !entry.contains(QLatin1String(".mp3"), Qt::CaseInsensitive))
            continue;
        // The first "." lies at or before the dot of ".wav"/".mp3", so at least three
        // code units follow it.
        const qsizetype p = entry.indexOf(u'.');
        names.append(entry.first(p));
        types.append(entry.sliced(p + 1, 3));
    }
    theVesks = std::move(names);
    theType = std::move(types);
}

} // namespace catalogue
