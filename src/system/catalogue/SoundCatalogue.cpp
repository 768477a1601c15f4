#include "system/catalogue/SoundCatalogue.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileSystem.h"
#include "system/shell/SharedState.h"

#include <string_view>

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
//
// Added to the listed kinds: ".ogg", ".flac" and ".opus" are sounds too, the
// formats most sounds are downloaded in. The split is the same, at the first
// ".", but a name whose first sound pattern is one of the two four-letter ones
// takes four characters as its type, so that rain.flac is looked up as rain.flac
// (three would give "fla", a file that is not there). Those four characters
// always exist: the pattern's dot lies at or after the first ".".
struct SoundName {
    bool isSound = false;
    qsizetype firstDot = -1;
    qsizetype typeLength = 3;
};

inline bool isLetter(char16_t unit, char16_t lower)
{
    return (unit | 0x20) == lower;
}

// Whether the code units from `at` on spell the lower-case ASCII pattern, letter
// case ignored (digits compare as they are).
inline bool spells(const char16_t* units, qsizetype n, qsizetype at, std::u16string_view pattern)
{
    if (at + qsizetype(pattern.size()) > n)
        return false;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const char16_t want = pattern[k];
        const char16_t unit = units[at + qsizetype(k)];
        if (want >= u'a' && want <= u'z' ? !isLetter(unit, want) : unit != want)
            return false;
    }
    return true;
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
        if (spells(units, n, i + 1, u"wav") || spells(units, n, i + 1, u"mp3")
            || spells(units, n, i + 1, u"ogg")) {
            result.isSound = true;
            return result;
        }
        if (spells(units, n, i + 1, u"flac") || spells(units, n, i + 1, u"opus")) {
            result.isSound = true;
            result.typeLength = 4;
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
    // Most entries share a handful of types ("wav", "mp3", "flac"); the list holds shared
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
        // The first "." lies at or before the dot of the sound pattern, so at least
        // the type's length of code units follow it.
        const qsizetype p = sound.firstDot;
        const QStringView name = QStringView(entry).first(p);
        const qsizetype row = names.size();
        if (row < previousNames.size() && previousNames[row] == name)
            names.append(previousNames[row]);
        else
            names.append(name.toString());
        const QStringView type = QStringView(entry).sliced(p + 1, sound.typeLength);
        if (lastType != type)
            lastType = type.toString();
        types.append(lastType);
    }
    theVesks = std::move(names);
    theType = std::move(types);
}

} // namespace catalogue
