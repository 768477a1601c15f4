// The catalogue over an application directory of 10,000 entries whose names hold
// spaces, newlines, tabs, quotes, backslashes, several dots and bytes that are not
// UTF-8, some of them directories: every sound entry is a row, split as always, and
// every lookup either finds the sound's own file in the application directory or
// finds nothing.
#include "QtPrinting.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileSystem.h"
#include "support/AudioCapture.h"
#include "support/AudioFixtures.h"
#include "support/Container.h"
#include "system/catalogue/SoundCatalogue.h"
#include "system/screens/ScreensFixture.h"
#include "system/shell/SharedState.h"

#include <QFile>
#include <algorithm>
#include <fcntl.h>
#include <ftw.h>
#include <gtest/gtest.h>
#include <set>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Entry {
    QByteArray bytes;
    bool sound; // holds ".wav" or ".mp3", letter case ignored
    bool findable; // exactly name.type
};

// Removes a tree by the bytes of its names: QDir (and so QTemporaryDir) works on
// decoded names and cannot remove an entry whose name is not UTF-8.
void removeTreeByBytes(const QString& root)
{
    ::nftw(
        QFile::encodeName(root).constData(),
        [](const char* path, const struct stat*, int, struct FTW*) {
            ::remove(path);
            return 0;
        },
        16, FTW_DEPTH | FTW_PHYS);
}

// 10,000 names built from awkward pieces, each one different.
std::vector<Entry> awkwardEntries()
{
    const char* const pieces[] = {
        "plain %1.wav",
        "two words %1.mp3",
        "line\nbreak %1.wav",
        "tab\there %1.MP3",
        "it's %1.wav",
        "\"quoted\" %1.Mp3",
        " leading space %1.wav",
        "trailing space %1.mp3 ",
        "back\\slash %1.wav",
        "semi;colon & pipe | %1.mp3",
        "\xff\xfe not utf8 %1.wav",
        "caf\xe9 latin1 %1.mp3",
        "\xc0\xaf overlong %1.wav",
        "\xed\xa0\x80 surrogate %1.mp3",
        "a.b.%1.wav",
        "song %1.mp3.txt",
        "notes %1.wavy",
        "readme %1.txt",
        "\xe2\x80\xae rtl %1.wav",
        "emoji \xf0\x9f\x8e\xb5 %1.mp3",
    };
    std::vector<Entry> entries;
    for (int i = 0; i < 10000; ++i) {
        const QByteArray name
            = QByteArray(pieces[i % std::size(pieces)]).replace("%1", QByteArray::number(i));
        const QString decoded = foundation::fileNameFromBytes(name);
        const bool sound = decoded.contains(QLatin1String(".wav"), Qt::CaseInsensitive)
            || decoded.contains(QLatin1String(".mp3"), Qt::CaseInsensitive);
        const qsizetype dot = decoded.indexOf(u'.');
        const bool exact = sound && decoded.size() == dot + 4;
        entries.push_back({ name, sound, exact });
    }
    return entries;
}

// Makes the entries in the application directory, every 97th a directory (listed
// like a file but with no file behind it); answers how many are sound entries.
qsizetype makeEntries(const TestContainer& container, const std::vector<Entry>& entries)
{
    const QByteArray appDir = QFile::encodeName(container.appDir());
    qsizetype sounds = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QByteArray path = appDir + '/' + entries[i].bytes;
        if (i % 97 == 0) {
            EXPECT_EQ(::mkdir(path.constData(), 0755), 0) << path.constData();
        } else {
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            EXPECT_GE(fd, 0) << path.constData();
            ::close(fd);
        }
        sounds += entries[i].sound;
    }
    return sounds;
}

} // namespace

TEST(CatalogueFaults, TenThousandAwkwardEntriesAreRowsAndLookUpSafely)
{
    TestContainer container;
    const std::vector<Entry> entries = awkwardEntries();
    const qsizetype sounds = makeEntries(container, entries);

    QString directoryPath;
    QStringList directoryContents;
    catalogue::findSongs(directoryPath, directoryContents);
    ASSERT_EQ(aData.size(), 10000);
    catalogue::addSongs();
    ASSERT_EQ(theVesks.size(), sounds);
    ASSERT_EQ(theType.size(), sounds);
    for (qsizetype i = 0; i < theVesks.size(); ++i) {
        EXPECT_EQ(theType[i].size(), 3) << i;
        EXPECT_FALSE(theVesks[i].contains(u'.')) << i;
    }

    // The files each sound's lookup must find: the entries that are regular files
    // named exactly name.type, by the name the catalogue shows.
    std::set<QString> findable;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].findable && i % 97 != 0)
            findable.insert(foundation::fileNameFromBytes(entries[i].bytes));
    }
    const NSBundle& bundle = NSBundle::mainBundle();
    qsizetype found = 0;
    for (qsizetype i = 0; i < theVesks.size(); ++i) {
        const QString file = theVesks[i] + u'.' + theType[i];
        const OptionalText path = bundle.pathForResource_ofType(theVesks[i], theType[i]);
        EXPECT_EQ(path, bundle.pathForResource_ofType_inDirectory(theVesks[i], theType[i], QString())) << i;
        if (findable.count(file)) {
            EXPECT_EQ(path, container.appDir() + u'/' + file) << i;
        } else if (path) {
            // Several entries can share a name and a type ("a.b.7.wav" gives a / b.7):
            // a lookup then finds the file of that name, if there is one, and never
            // anything outside the application directory.
            EXPECT_TRUE(path->startsWith(container.appDir() + u'/')) << path->toStdString();
            EXPECT_FALSE(path->mid(container.appDir().size() + 1).contains(u'/')) << path->toStdString();
        }
        found += path.has_value();
    }
    EXPECT_GE(found, static_cast<qsizetype>(findable.size()));
    removeTreeByBytes(container.appDir());
}

// The same directory in the launched program: the list holds every sound, scrolls to
// its end and paints, and a tap on any row, found or not, leaves the program going.
class LargeCatalogueScreen : public ScreensTest { };

TEST_F(LargeCatalogueScreen, TenThousandAwkwardEntriesAreListedPaintedAndTapped)
{
    const std::vector<Entry> entries = awkwardEntries();
    const qsizetype sounds = makeEntries(container, entries);
    store({ .play = "1" });
    launch();
    UITableView* list = table();
    ASSERT_EQ(list->numberOfRowsInAllSections(), sounds);
    const NSInteger rows[] = { 0, 1, 10, sounds / 2, sounds - 2, sounds - 1 };
    for (const NSInteger row : rows) {
        SCOPED_TRACE(row);
        tapRow(static_cast<int>(row));
        EXPECT_FALSE(window->grab().isNull());
        // An empty file makes a silent player, which Stop/Pause stops; a directory
        // finds no file, and Stop/Pause finds none either. Either way nothing is
        // left playing.
        click(find<UIBarButtonItem>("btnStop"));
        EXPECT_EQ(root->audioPlayer(), nullptr);
        EXPECT_EQ(find<UIBarButtonItem>("btnStop")->title(), QStringLiteral("Play"));
    }
    click(find<UIBarButtonItem>("btnRandom"));
    EXPECT_EQ(storedRow(), (QStringList { "1", "1", "0", "0", "0", "1", "5" }));
    removeTreeByBytes(container.appDir());
}

// A sound whose name is not UTF-8 (here Latin-1, as old archives often hold) shows as
// a row and plays: the lookup's path turns back into the file's own bytes.
TEST_F(LargeCatalogueScreen, ASoundWhoseNameIsNotUtf8PlaysLikeAnyOther)
{
    const QString written = container.appDir() + QStringLiteral("/written.wav");
    ASSERT_TRUE(testaudio::writeWav(
        written, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, testaudio::testSignal(44100 / 2, 2, 44100)));
    const QByteArray latin1 = QFile::encodeName(container.appDir()) + "/caf\xe9.wav";
    ASSERT_EQ(::rename(QFile::encodeName(written).constData(), latin1.constData()), 0);
    store({ .play = "1" });
    launch();
    ASSERT_EQ(theVesks, QStringList { foundation::fileNameFromBytes("caf\xe9") });
    EXPECT_EQ(NSBundle::mainBundle().pathForResource_ofType(theVesks[0], QStringLiteral("wav")),
        foundation::fileNameFromBytes(latin1));

    testaudio::CaptureSession capture;
    tapRow(0);
    ASSERT_NE(root->audioPlayer(), nullptr);
    ASSERT_TRUE(testaudio::CaptureSession::waitForFrames(44100));
    click(find<UIBarButtonItem>("btnStop"));
    const testaudio::Sound played = capture.finish();
    EXPECT_TRUE(std::any_of(played.samples.begin(), played.samples.end(), [](float s) { return s != 0.0f; }));
    ::unlink(latin1.constData());
}
