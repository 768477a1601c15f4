/*
 * Checks how a directory listing becomes the catalogue's rows. The state is global: aData holds
 * the listing, and catalogue::addSongs() turns it into two parallel lists, theVesks for names and
 * theType for types. Some tests set aData by hand to try the splitting; others build directories
 * in a TestContainer and let catalogue::findSongs() fill it. Since the globals outlive a test,
 * each test brings its own listing before it looks at the rows.
 */
#include "platform/foundation/Bundle.h"
#include "support/Container.h"
#include "system/catalogue/SoundCatalogue.h"
#include "system/shell/SharedState.h"

#include <QDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct Sound {
    QString name;
    QString type;
    bool operator==(const Sound&) const = default;
};

// Replaces the global listing, rebuilds, and joins the two lists row by row. The size check is an
// EXPECT because an ASSERT cannot be used in a function that returns a value.
std::vector<Sound> catalogueOf(const QStringList& listing)
{
    aData = listing;
    catalogue::addSongs();
    EXPECT_EQ(theVesks.size(), theType.size());
    std::vector<Sound> sounds;
    for (qsizetype i = 0; i < theVesks.size(); ++i)
        sounds.push_back({ theVesks[i], theType[i] });
    return sounds;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Sound; a
// failed comparison then shows readable rows.
void PrintTo(const Sound& s, std::ostream* os)
{
    *os << '"' << s.name.toStdString() << "\" / \"" << s.type.toStdString() << '"';
}

} // namespace

TEST(SoundCatalogue, SplitsEachSoundEntryAtItsFirstDot)
{
    struct Case {
        const char* entry;
        std::vector<Sound> expected;
    };
    // An entry counts when a known extension, dot included, stands anywhere in it, in any letter
    // case: "notes.wavy" is in, "wav" is out. The name ends at the first dot, and the type is as
    // many characters after it as the extension has: "a.b.wav" gives "b.w", "a.b.flac" gives
    // "b.fl". With two extensions the earlier one sets the length: four for "x.flac.wav", three
    // for "x.wav.flac".
    const Case cases[] = {
        { "rain.wav", { { "rain", "wav" } } },
        { "Thunder.MP3", { { "Thunder", "MP3" } } },
        { "a.b.wav", { { "a", "b.w" } } },
        { "song.mp3.txt", { { "song", "mp3" } } },
        { "notes.wavy", { { "notes", "wav" } } },
        { ".wav", { { "", "wav" } } },
        { "Ocean Waves.mp3", { { "Ocean Waves", "mp3" } } },
        { "readme.txt", {} },
        { "Info.plist", {} },
        { "icon.png", {} },
        { "wav", {} },
        { "mp3", {} },
        { "Loud.WaV", { { "Loud", "WaV" } } },
        { "c..mP3", { { "c", ".mP" } } },
        { "a.mp4", {} },
        { "b.wa", {} },
        { "d.wa.v", {} },
        // The downloaded kinds: ".ogg" as the others, the four-letter ones with a
        // type of four, so that the file is found again under its own name.
        { "Creek.ogg", { { "Creek", "ogg" } } },
        { "Fire.FLAC", { { "Fire", "FLAC" } } },
        { "Owls.opus", { { "Owls", "opus" } } },
        { "wind.flac.txt", { { "wind", "flac" } } },
        { "a.b.flac", { { "a", "b.fl" } } },
        { "x.flac.wav", { { "x", "flac" } } },
        { "x.wav.flac", { { "x", "wav" } } },
        { ".opus", { { "", "opus" } } },
        { "c.fla", {} },
        { "c.opu", {} },
        { "c.og", {} },
        { "c.oga", {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(catalogueOf({ QString::fromUtf8(c.entry) }), c.expected) << c.entry;
}

TEST(SoundCatalogue, CountsPositionsInUtf16CodeUnits)
{
    // "🎵" is two UTF-16 code units and four UTF-8 bytes; the split must not care.
    const std::vector<Sound> expected
        = { { QString::fromUtf8("\xF0\x9F\x8E\xB5 Rain"), "wav" }, { "é", "MP3" } };
    // In the first entry the dot is at code unit 7 but at byte 9, so a split that mixed the two
    // counts would cut in the wrong place.
    EXPECT_EQ(catalogueOf({ QString::fromUtf8("\xF0\x9F\x8E\xB5 Rain.wav"), QString::fromUtf8("é.MP3") }),
        expected);
}

TEST(SoundCatalogue, KeepsListingOrderAndDuplicates)
{
    // "notes.txt" leaves no empty row between its neighbours, and the two "rain" entries stay
    // apart by their type.
    const std::vector<Sound> expected = { { "rain", "wav" }, { "rain", "mp3" }, { "Brook", "wav" } };
    EXPECT_EQ(catalogueOf({ "rain.wav", "notes.txt", "rain.mp3", "Brook.wav" }), expected);
    // Asking again rebuilds two equal lists.
    const QStringList names = theVesks;
    const QStringList types = theType;
    // A rebuild that appended without clearing would leave six rows here, not three.
    catalogue::addSongs();
    EXPECT_EQ(theVesks, names);
    EXPECT_EQ(theType, types);
}

TEST(SoundCatalogue, FindsTheApplicationDirectoryInTheHomeListing)
{
    struct Case {
        std::vector<const char*> homeEntries;
        const char* expectedAppDir; // nullptr: none
    };
    // The same loose match as for sounds: ".app" in any letter case and anywhere in the name, so
    // "mysounds.apple" counts. Of two matches "A.app" is taken.
    const Case cases[] = {
        { { "Documents", "Library", "Drums.app", "tmp" }, "Drums.app" },
        { { "X.APP" }, "X.APP" },
        { { "A.app", "B.app" }, "A.app" },
        { { "mysounds.apple" }, "mysounds.apple" },
        { { "Documents", "tmp" }, nullptr },
    };
    for (const Case& c : cases) {
        TestContainer container(QString {});
        for (const char* entry : c.homeEntries) {
            // Each directory gets one sound named after itself, "Drums.app" a "Drums.wav" and
            // "Documents" a "Documents.wav", so the listing tells which directory was read.
            QDir(container.home()).mkpath(QString::fromUtf8(entry));
            container.writeFile(container.home() + u'/' + QString::fromUtf8(entry) + u'/'
                    + QString::fromUtf8(entry).section(u'.', 0, 0) + QStringLiteral(".wav"),
                {});
        }
        QString directoryPath;
        QStringList directoryContents;
        catalogue::findSongs(directoryPath, directoryContents);
        // The path handed back is the home directory even when an application directory is found;
        // that one shows in the bundle's path.
        EXPECT_EQ(directoryPath, container.home());
        if (c.expectedAppDir) {
            const QString appDir = QString::fromUtf8(c.expectedAppDir);
            EXPECT_EQ(aData, QStringList { appDir.section(u'.', 0, 0) + QStringLiteral(".wav") })
                << c.expectedAppDir;
            EXPECT_EQ(NSBundle::mainBundle().bundlePath(), container.home() + u'/' + appDir);
        } else {
            EXPECT_TRUE(aData.isEmpty());
            catalogue::addSongs();
            EXPECT_TRUE(theVesks.isEmpty());
            EXPECT_FALSE(NSBundle::mainBundle().bundlePath().has_value());
        }
    }
}

TEST(SoundCatalogue, ListsFilesAndSubdirectoriesWhateverTheirNames)
{
    TestContainer container;
    container.addFiles({ "rain.wav", "notes.wavy", "Thunder.MP3", "with \"quotes\" and 'apostrophes'.wav",
        "line\nbreak.wav" });
    QDir(container.appDir()).mkpath(QStringLiteral("folder.wav"));
    // A name that is not valid UTF-8.
    const QByteArray raw = QFile::encodeName(container.appDir()) + "/bad\xff\xfe name.wav";
    // Made with open() on raw bytes, because a QString cannot carry a name that is not valid
    // UTF-8.
    const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);

    QString directoryPath;
    QStringList directoryContents;
    catalogue::findSongs(directoryPath, directoryContents);
    catalogue::addSongs();
    // The five files, the directory "folder.wav" and the undecodable name.
    EXPECT_EQ(theVesks.size(), 7);
    EXPECT_TRUE(theVesks.contains("folder"));
    EXPECT_TRUE(theVesks.contains("line\nbreak"));

    // The two lookups give a regular file's path, and none where no such file is.
    const NSBundle& bundle = NSBundle::mainBundle();
    EXPECT_EQ(bundle.pathForResource_ofType("rain", "wav"), container.appDir() + QStringLiteral("/rain.wav"));
    EXPECT_EQ(bundle.pathForResource_ofType_inDirectory("Thunder", "MP3", ""),
        container.appDir() + QStringLiteral("/Thunder.MP3"));
    // "notes.wavy" is listed as "notes" and "wav", but the lookup wants a file named exactly
    // "notes.wav". "folder.wav" does exist, yet as a directory it gives no path either.
    EXPECT_FALSE(bundle.pathForResource_ofType("notes", "wav").has_value());
    EXPECT_FALSE(bundle.pathForResource_ofType("folder", "wav").has_value());
    EXPECT_FALSE(bundle.pathForResource_ofType("rain", "mp3").has_value());
    EXPECT_FALSE(bundle.pathForResource_ofType("../rain", "wav").has_value());
    EXPECT_FALSE(bundle.pathForResource_ofType("", "").has_value());
    for (qsizetype i = 0; i < theVesks.size(); ++i)
        bundle.pathForResource_ofType(theVesks[i], theType[i]); // never crashes, whatever the name
    // Qt cannot remove a name it cannot decode; the test removes its own.
    ::unlink(raw.constData());
}

// Each rebuild gives the current listing's rows, whatever the last one held: rows
// that moved, vanished, changed or came new.
TEST(SoundCatalogue, ARebuildFollowsAChangedListing)
{
    // The order matters, as each listing is a change from the one before: rows move, two come in
    // between and at the end, all but one go, then the last goes, and at the end one name comes
    // with two types.
    const QList<QStringList> listings = {
        { "a.wav", "b.wav", "c.mp3" },
        { "b.wav", "c.mp3", "a.wav" },
        { "b.wav", "bb.wav", "c.mp3", "a.wav", "d.MP3" },
        { "a.wav" },
        {},
        { "x.wav", "x.mp3" },
    };
    for (const QStringList& listing : listings) {
        aData = listing;
        catalogue::addSongs();
        QStringList names;
        QStringList types;
        for (const QString& entry : listing) {
            // Cutting at dots gives the right answer only because each entry here has a single dot
            // and a three-letter type; "a.b.wav" would give "b" where the catalogue gives "b.w".
            names << entry.section(u'.', 0, 0);
            types << entry.section(u'.', 1, 1);
        }
        EXPECT_EQ(theVesks, names) << listing.join(u'|').toStdString();
        EXPECT_EQ(theType, types) << listing.join(u'|').toStdString();
    }
}
