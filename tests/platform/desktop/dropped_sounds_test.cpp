/*
 * Checks how a dropped sound file gets its name and its place in a folder. A dropped name is first
 * reduced to one with a single dot, then numbered if taken, and shortened if the number pushes it
 * over the byte limit; the copy tests run these steps together on real files. Failed or cancelled
 * copies must leave the target folder empty, and the cleanup of interrupted ones may touch only
 * its own temporary files. Most tests build their folder afresh in a QTemporaryDir, so they share
 * no state.
 */
#include "faults/QtPrinting.h"
#include "platform/desktop/DroppedSounds.h"
#include "platform/foundation/FileSystem.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Hidden and System are needed for the checks that a folder is empty: without them a leftover dot
// file, a FIFO or a dangling link would go unseen. The result is sorted by name.
QStringList entriesOf(const QString& directory)
{
    return QDir(directory).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Counts stored bytes rather than QString's UTF-16 units, since that is how the file system
// measures a name: one U+00E9 counts 2.
qsizetype bytesOf(const QString& name)
{
    return foundation::fileNameBytes(name).size();
}

// The list names a sound after what comes before the first "." of its file's name
// and opens <name>.<three characters after it>: a kept name must survive that.
TEST(DroppedSoundsTest, AKeptNameListsUnderItsWholeNameAndFindsItsFileAgain)
{
    // Dots before the last become spaces, so only one dot is left: "song.mp3.mp3" kept unchanged
    // would be listed as "song" and look for "song.mp3". When nothing remains before the
    // extension, the name becomes "Sound".
    const struct {
        const char* dropped;
        const char* kept;
    } cases[] = {
        { "Rain.wav", "Rain.wav" },
        { "Thunder.MP3", "Thunder.MP3" },
        { "Night.Owls.2019.wav", "Night Owls 2019.wav" },
        { "song.mp3.mp3", "song mp3.mp3" },
        { ".wav", "Sound.wav" },
        { "..mp3", "Sound.mp3" },
        { ".hidden.wav", "hidden.wav" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(desktop::keptSoundName(QString::fromLatin1(c.dropped)).toStdString(), c.kept) << c.dropped;
}

TEST(DroppedSoundsTest, ANameTakenByAnyEntryIsNeverReused)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString dir = directory.path();
    EXPECT_EQ(desktop::freeSoundName(dir, QStringLiteral("Rain.wav")), QStringLiteral("Rain.wav"));
    // The temporary QFile closes at the end of this statement and leaves an empty file, enough to
    // take the name.
    QFile(dir + QStringLiteral("/Rain.wav")).open(QIODevice::WriteOnly);
    // A link to nothing and a folder take their names as much as a file does.
    ASSERT_TRUE(QFile::link(dir + QStringLiteral("/nowhere"), dir + QStringLiteral("/Rain 2.wav")));
    ASSERT_TRUE(QDir(dir).mkdir(QStringLiteral("Rain 3.wav")));
    // Numbering starts at 2, and the link and the folder hold 2 and 3, so 4 is the first free. The
    // link's target is missing, so a check that follows links would wrongly call its name free.
    EXPECT_EQ(desktop::freeSoundName(dir, QStringLiteral("Rain.wav")), QStringLiteral("Rain 4.wav"));
    // Differs from the existing file only in case, which makes it another name here.
    EXPECT_EQ(desktop::freeSoundName(dir, QStringLiteral("rain.wav")), QStringLiteral("rain.wav"));
}

// A name at the file system's limit still takes its number: the part before it
// loses whole characters from its end, counted in the bytes of the stored name.
TEST(DroppedSoundsTest, ANumberedNameFitsTheLimitWithoutSplittingACharacter)
{
    const QString e = QStringLiteral("\u00E9"); // 2 bytes
    const QString han = QStringLiteral("\u6C34"); // 3 bytes
    const QString thumb = QStringLiteral("\U0001F44D\U0001F3FD"); // one character of 8 bytes
    const QString accented = QStringLiteral("e\u0301"); // e and a combining accent: 3 bytes
    const QString latin1 = foundation::fileNameFromBytes("\xE9"); // a byte that is not UTF-8
    // Each limit covers stem, suffix and ".wav". With the two-byte letter, 4 + 2 + 4 = 10 bytes
    // exceed 9; cutting one byte would fit but halve the letter, so both go and 8 remain. The
    // emoji that fits starts at 17 bytes against 16, and losing the "c" is enough.
    const struct {
        const char* what;
        QString stem;
        QString suffix;
        qsizetype limit;
        QString expected;
    } cases[] = {
        { "fits as it is", QStringLiteral("Rain"), QStringLiteral(" 2"), 255, QStringLiteral("Rain 2.wav") },
        { "ASCII, two bytes too long", QString(251, u'a'), QStringLiteral(" 2"), 255,
            QString(249, u'a') + QStringLiteral(" 2.wav") },
        { "a two-byte letter is not halved", QStringLiteral("ab") + e, QStringLiteral(" 2"), 9,
            QStringLiteral("ab 2.wav") },
        { "a three-byte letter", QStringLiteral("a") + han + han, QStringLiteral(" 10"), 13,
            QStringLiteral("a") + han + QStringLiteral(" 10.wav") },
        { "an emoji with its skin tone goes whole", QStringLiteral("ab") + thumb, QStringLiteral(" 2"), 15,
            QStringLiteral("ab 2.wav") },
        { "an emoji that fits stays whole", QStringLiteral("ab") + thumb + QStringLiteral("c"),
            QStringLiteral(" 2"), 16, QStringLiteral("ab") + thumb + QStringLiteral(" 2.wav") },
        { "a letter keeps its accent", QStringLiteral("x") + accented + accented, QStringLiteral(" 2"), 12,
            QStringLiteral("x") + accented + QStringLiteral(" 2.wav") },
        { "a byte of another encoding counts one", latin1 + latin1 + latin1, QStringLiteral(" 2"), 8,
            latin1 + latin1 + QStringLiteral(" 2.wav") },
        { "no space is left before the number", QStringLiteral("Big Rain"), QStringLiteral(" 2"), 10,
            QStringLiteral("Big 2.wav") },
    };
    for (const auto& c : cases) {
        // "Big Rain" needs 14 bytes against 10. Cutting four leaves "Big ", which would fit
        // exactly, but its trailing space goes too, so the name ends at 9 bytes and not with two
        // spaces before the 2.
        const QString name = desktop::nameWithinLimit(c.stem, c.suffix, QStringLiteral("wav"), c.limit);
        EXPECT_EQ(name, c.expected) << c.what;
        EXPECT_LE(bytesOf(name), c.limit) << c.what;
    }
}

// What the issue saw: a file named to the limit, dropped twice.
TEST(DroppedSoundsTest, AFileNamedToTheLimitIsCopiedTwice)
{
    QTemporaryDir place;
    ASSERT_TRUE(place.isValid());
    const QString target = place.filePath(QStringLiteral("Quorvale.app"));
    ASSERT_TRUE(QDir().mkdir(target));
    // 251 bytes before ".wav", ending in two-byte letters.
    const QString stem = QString(241, u'r') + QString(5, QChar(0x00E9));
    // 241 + 5 * 2 + 4 = 255: the name has no byte to spare, so the second copy cannot simply add
    // its number.
    ASSERT_EQ(bytesOf(stem + QStringLiteral(".wav")), NAME_MAX);
    const QString source = place.filePath(stem + QStringLiteral(".wav"));
    ASSERT_TRUE(writeFile(source, "RIFF and a little more"));

    const std::optional<QString> first = desktop::copySoundIntoDirectory(QFile::encodeName(source), target);
    const std::optional<QString> second = desktop::copySoundIntoDirectory(QFile::encodeName(source), target);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, stem + QStringLiteral(".wav"));
    // The number needs two bytes, which dropping one two-byte letter frees: 241 + 4 * 2 + 2 + 4 is
    // 255 again.
    EXPECT_EQ(*second, QString(241, u'r') + QString(4, QChar(0x00E9)) + QStringLiteral(" 2.wav"));
    EXPECT_EQ(fileContents(target + u'/' + *second), "RIFF and a little more");
    // Exactly the two copies, so neither left a temporary file behind.
    EXPECT_EQ(entriesOf(target).size(), 2);
}

TEST(DroppedSoundsTest, ACopyThatCannotBeMadeLeavesNothingBehind)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString target = directory.filePath(QStringLiteral("Quorvale.app"));
    ASSERT_TRUE(QDir().mkdir(target));
    // The sources lie beside the target folder, not in it, so anything found in the target must
    // come from a copy attempt.
    const QString fifo = directory.filePath(QStringLiteral("Pipe.wav"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString empty = directory.filePath(QStringLiteral("Empty.wav"));
    ASSERT_TRUE(writeFile(empty, ""));
    const QString source = directory.filePath(QStringLiteral("Rain.wav"));
    ASSERT_TRUE(writeFile(source, "RIFF"));
    // Already true before the copy begins. Only the last case passes its address; the others leave
    // the pointer null.
    const std::atomic<bool> cancelled { true };

    const struct {
        const char* what;
        QByteArray source;
        QString directory;
        const std::atomic<bool>* cancelled = nullptr;
    } cases[] = {
        // A regular file that claims no length, as /proc's do (this one's reads
        // fail, /proc/kmsg's wait for the kernel's next message): not read at all.
        { "a file that says it holds nothing", "/proc/self/mem", target },
        { "an empty file", QFile::encodeName(empty), target },
        // Opened without waiting for a writer, then refused.
        { "a FIFO", QFile::encodeName(fifo), target },
        { "a folder", QFile::encodeName(directory.path()), target },
        { "a file that is gone", QFile::encodeName(directory.filePath(QStringLiteral("Gone.wav"))), target },
        { "a directory that is not there", QFile::encodeName(source), target + QStringLiteral("/missing") },
        { "a copy called off", QFile::encodeName(source), target, &cancelled },
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(desktop::copySoundIntoDirectory(c.source, c.directory, c.cancelled)) << c.what;
        EXPECT_TRUE(entriesOf(target).isEmpty()) << c.what;
    }
    // The same source and target now succeed, so the refusals above came from their own
    // conditions. Getting "Rain.wav" without a number also shows that the cancelled copy left the
    // name free.
    EXPECT_EQ(desktop::copySoundIntoDirectory(QFile::encodeName(source), target), QStringLiteral("Rain.wav"));
}

TEST(DroppedSoundsTest, TheTemporaryFilesOfInterruptedCopiesAndNothingElseAreRemoved)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString dir = directory.path();
    // The removable names have exactly six characters between ".quorvale-" and ".part". The kept
    // ones miss by one thing each, such as five characters, a further extension or a letter in
    // front.
    const QStringList leftovers { QStringLiteral(".quorvale-Ab3dE9.part"),
        QStringLiteral(".quorvale-000000.part") };
    const QStringList kept { QStringLiteral(".quorvale-Ab3dE.part"),
        QStringLiteral(".quorvale-Ab3dE9.part.wav"), QStringLiteral("x.quorvale-Ab3dE9.part"),
        QStringLiteral(".quorvale-provisioning"), QStringLiteral("Rain.wav"), QStringLiteral("pref.db") };
    for (const QString& name : leftovers + kept)
        ASSERT_TRUE(writeFile(dir + u'/' + name, "bytes"));
    // Only regular files: a folder or a link of that name is someone else's.
    ASSERT_TRUE(QDir(dir).mkdir(QStringLiteral(".quorvale-Folder.part")));
    ASSERT_TRUE(
        QFile::link(dir + QStringLiteral("/Rain.wav"), dir + QStringLiteral("/.quorvale-LinkTo.part")));

    // "Folder" and "LinkTo" also have six characters, so only the kind of entry keeps these two
    // from being counted and removed.
    EXPECT_EQ(desktop::removeInterruptedCopies(dir), 2);
    QStringList expected = kept;
    expected << QStringLiteral(".quorvale-Folder.part") << QStringLiteral(".quorvale-LinkTo.part");
    expected.sort();
    EXPECT_EQ(entriesOf(dir), expected);
}

TEST(DroppedSoundsTest, TheAcceptedExtensionsAreTheOnesTheDropTakes)
{
    // The comparison covers the order of the list as well as its contents.
    EXPECT_EQ(desktop::droppedSoundExtensions(),
        (QStringList { QStringLiteral("wav"), QStringLiteral("mp3"), QStringLiteral("ogg"),
            QStringLiteral("opus"), QStringLiteral("flac") }));
    for (const char* name :
        { "Rain.wav", "Rain.WAV", "Thunder.Mp3", "a.b.mp3", "Creek.ogg", "Owls.OPUS", "Fire.Flac" })
        EXPECT_TRUE(desktop::hasDroppedSoundExtension(QString::fromLatin1(name))) << name;
    // Only what follows the last dot counts, and it must match in full. "Fire.fla" and "Owls.opu"
    // are accepted extensions cut to three letters; "wav" and "flac" have no dot, so they are
    // names without an extension.
    for (const char* name : { "Rain.wav.txt", "Rain", "wav", "Rain.wave", "Rain.mp4", "Fire.fla", "Owls.opu",
             "Creek.oga", "flac" })
        EXPECT_FALSE(desktop::hasDroppedSoundExtension(QString::fromLatin1(name))) << name;
}

} // namespace
