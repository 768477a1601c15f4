// Arbitrary directory entry names through the catalogue: once as UTF-16 texts
// straight into the listing, once as raw bytes through real files, so that names
// which are not UTF-8 meet the real file system. Then findSongs, addSongs and the
// file lookup of every sound, in both forms.
//
// Input: the first byte chooses how the rest is read (bit 0: UTF-16 code units in
// pairs of bytes, else raw bytes; bit 1: the first name is also made a directory
// of the home directory, where it may win as the application directory). Names
// are separated by "/", the one byte no entry name can hold.
#include "FuzzChecks.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileSystem.h"
#include "support/Container.h"
#include "system/catalogue/SoundCatalogue.h"
#include "system/shell/SharedState.h"

#include <QFile>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t maxEntries = 64;
constexpr qsizetype maxNameBytes = 255;

const TestContainer& container()
{
    static const TestContainer instance;
    return instance;
}

std::vector<QByteArray> rawNames(const std::uint8_t* data, std::size_t size)
{
    std::vector<QByteArray> names(1);
    for (std::size_t i = 0; i < size && names.size() <= maxEntries; ++i) {
        if (data[i] == '/')
            names.emplace_back();
        else if (data[i] != '\0')
            names.back().append(static_cast<char>(data[i]));
    }
    return names;
}

std::vector<QString> utf16Names(const std::uint8_t* data, std::size_t size)
{
    std::vector<QString> names(1);
    for (std::size_t i = 0; i + 1 < size && names.size() <= maxEntries; i += 2) {
        const char16_t unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        if (unit == u'/')
            names.emplace_back();
        else
            names.back().append(QChar(unit));
    }
    return names;
}

bool usableName(const QByteArray& name)
{
    return !name.isEmpty() && name != "." && name != ".." && name.size() <= maxNameBytes
        && !name.contains('\0') && !name.contains('/');
}

// The split of every sound: a name without "." and a type of three code units,
// which together with the "." between them begin an entry of the listing that
// holds ".wav" or ".mp3".
void requireSoundCatalogue(const QStringList& listing)
{
    require(theVesks.size() == theType.size(), "names and types are parallel");
    qsizetype sounds = 0;
    for (const QString& entry : listing) {
        const auto has = [&](const char* pattern) {
            return entry.contains(QLatin1String(pattern), Qt::CaseInsensitive);
        };
        if (!has(".wav") && !has(".mp3") && !has(".ogg") && !has(".flac") && !has(".opus"))
            continue;
        require(sounds < theVesks.size(), "every sound entry is a row");
        const QString& name = theVesks[sounds];
        const QString& type = theType[sounds];
        // Four for a name whose first sound pattern is ".flac" or ".opus".
        require(type.size() == 3 || type.size() == 4, "a type has three or four code units");
        require(!name.contains(u'.'), "a name ends at the first dot");
        require(entry.startsWith(name + u'.' + type), "name, dot and type begin the entry");
        ++sounds;
    }
    require(sounds == theVesks.size(), "only sound entries are rows, in listing order");
}

void requireLookups(const QString& appDir, const std::vector<QByteArray>& created)
{
    const NSBundle& bundle = NSBundle::mainBundle();
    for (qsizetype i = 0; i < theVesks.size(); ++i) {
        const OptionalText byType = bundle.pathForResource_ofType(theVesks[i], theType[i]);
        const OptionalText inDirectory
            = bundle.pathForResource_ofType_inDirectory(theVesks[i], theType[i], QString());
        require(byType == inDirectory, "both lookups give the same file");
        if (byType) {
            require(byType->startsWith(appDir + u'/') && !byType->mid(appDir.size() + 1).contains(u'/'),
                "a lookup stays in the application directory");
            struct stat info { };
            require(
                ::stat(foundation::fileNameBytes(*byType).constData(), &info) == 0 && S_ISREG(info.st_mode),
                "a lookup gives a regular file");
        }
        // A file made under exactly name.type is found again, whatever its bytes.
        const QByteArray exact = foundation::fileNameBytes(theVesks[i] + u'.' + theType[i]);
        for (const QByteArray& name : created) {
            if (name == exact)
                require(byType.has_value(), "a sound's own file is found");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    ++data;
    --size;

    // In memory: the listing exactly as given, every code unit allowed.
    QStringList listing;
    std::vector<QByteArray> bytes;
    if (mode & 1) {
        for (const QString& name : utf16Names(data, size)) {
            listing.append(name);
            bytes.push_back(foundation::fileNameBytes(name));
        }
    } else {
        for (const QByteArray& name : rawNames(data, size)) {
            listing.append(foundation::fileNameFromBytes(name));
            bytes.push_back(name);
        }
    }
    aData = listing;
    catalogue::addSongs();
    requireSoundCatalogue(listing);
    catalogue::addSongs();
    requireSoundCatalogue(listing);

    // Through the file system.
    const TestContainer& home = container();
    home.reset();
    const QByteArray homeBytes = foundation::fileNameBytes(home.home());
    std::size_t first = 0;
    if ((mode & 2) && !bytes.empty() && usableName(bytes[0])) {
        ::mkdir((homeBytes + '/' + bytes[0]).constData(), 0755);
        first = 1;
    }
    const OptionalText appDir = NSBundle::mainBundle().bundlePath();
    require(appDir.has_value(), "a container with Quorvale.app has an application directory");
    const QByteArray appBytes = foundation::fileNameBytes(*appDir);
    std::vector<QByteArray> created;
    for (std::size_t i = first; i < bytes.size(); ++i) {
        if (!usableName(bytes[i]))
            continue;
        const int fd = ::open((appBytes + '/' + bytes[i]).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            created.push_back(bytes[i]);
        }
    }

    QString directoryPath;
    QStringList directoryContents;
    catalogue::findSongs(directoryPath, directoryContents);
    require(directoryPath == home.home(), "directoryPath is the home directory");
    catalogue::addSongs();
    requireSoundCatalogue(aData);
    requireLookups(*appDir, created);
    return 0;
}
