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

namespace {

// Whether the name contains ".wav" or ".mp3", letter case ignored, and where its
// first "." is. One pass over the UTF-16 code units: the patterns are ASCII, so a
// code unit compares as a letter only when it is that ASCII letter in either case.
struct SoundName {
    bool isSound = false;
    qsizetype firstDot = -1;
};

inline bool isLetter(char16_t unit, char16_t lower)
{
    return (unit | 0x20) == lower;
}

SoundName scan(const QString& entry)
{
    SoundName result;
    const char16_t* units = reinterpret_cast<const char16_t*>(entry.constData());
    const qsizetype n = entry.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (units[i] != u'.')
            continue;
        if (result.firstDot < 0)
            result.firstDot = i;
        if (i + 3 < n
            && ((isLetter(units[i + 1], u'w') && isLetter(units[i + 2], u'a') && isLetter(units[i + 3], u'v'))
                || (isLetter(units[i + 1], u'm') && isLetter(units[i + 2], u'p') && units[i + 3] == u'3'))) {
            result.isSound = true;
            return result;
        }
    }
    return result;
}

} // namespace

void addSongs()
{
    const qsizetype count = aData.size();
    QStringList names;
    QStringList types;
    names.reserve(count);
    types.reserve(count);
    // Most entries share a handful of types ("wav", "mp3"); the list holds shared
    // copies of one text for each run of equal types instead of a new text each.
    QString lastType;
    // The row count rebuilds the catalogue at every reload, mostly from the same
    // listing: a name equal to the one the last rebuild had in the same row is
    // shared with it rather than made again.
    const QStringList previousNames = theVesks;
    for (const QString& entry : aData) {
        const SoundName sound = scan(entry);
        if (!sound.isSound)
            continue;
        // The first "." lies at or before the dot of ".wav"/".mp3", so at least three
        // code units follow it.
        const qsizetype p = sound.firstDot;
        const QStringView name = QStringView(entry).first(p);
        const qsizetype row = names.size();
        if (row < previousNames.size() && previousNames[row] == name)
            names.append(previousNames[row]);
        else
            names.append(name.toString());
        const QStringView type = QStringView(entry).sliced(p + 1, 3);
        if (lastType != type)
            lastType = type.toString();
        types.append(lastType);
    }
    theVesks = std::move(names);
    theType = std::move(types);
}

} // namespace catalogue
