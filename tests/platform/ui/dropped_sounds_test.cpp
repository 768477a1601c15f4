#include "platform/ui/DroppedSounds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The list names a sound after what comes before the first "." of its file's name
// and opens <name>.<three characters after it>: a kept name must survive that.
TEST(DroppedSoundsTest, AKeptNameListsUnderItsWholeNameAndFindsItsFileAgain)
{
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
        EXPECT_EQ(ui::keptSoundName(QString::fromLatin1(c.dropped)).toStdString(), c.kept) << c.dropped;
}

TEST(DroppedSoundsTest, ANameTakenByAnyEntryIsNeverReused)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString dir = directory.path();
    EXPECT_EQ(ui::freeSoundName(dir, QStringLiteral("Rain.wav")), QStringLiteral("Rain.wav"));
    QFile(dir + QStringLiteral("/Rain.wav")).open(QIODevice::WriteOnly);
    // A link to nothing and a folder take their names as much as a file does.
    ASSERT_TRUE(QFile::link(dir + QStringLiteral("/nowhere"), dir + QStringLiteral("/Rain 2.wav")));
    ASSERT_TRUE(QDir(dir).mkdir(QStringLiteral("Rain 3.wav")));
    EXPECT_EQ(ui::freeSoundName(dir, QStringLiteral("Rain.wav")), QStringLiteral("Rain 4.wav"));
    EXPECT_EQ(ui::freeSoundName(dir, QStringLiteral("rain.wav")), QStringLiteral("rain.wav"));
}

TEST(DroppedSoundsTest, ACopyThatCannotBeMadeLeavesNothingBehind)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString target = directory.filePath(QStringLiteral("Quorvale.app"));
    ASSERT_TRUE(QDir().mkdir(target));
    // A regular file whose reading fails once the copy has begun (this process's
    // memory at address 0), not a regular file, and a file that is gone.
    EXPECT_FALSE(ui::copySoundIntoDirectory("/proc/self/mem", target));
    EXPECT_FALSE(ui::copySoundIntoDirectory(QFile::encodeName(directory.path()), target));
    EXPECT_FALSE(ui::copySoundIntoDirectory(
        QFile::encodeName(directory.filePath(QStringLiteral("Gone.wav"))), target));
    // A directory that is not there.
    QFile source(directory.filePath(QStringLiteral("Rain.wav")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("RIFF");
    source.close();
    EXPECT_FALSE(ui::copySoundIntoDirectory(
        QFile::encodeName(source.fileName()), target + QStringLiteral("/missing")));
    EXPECT_TRUE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(
        ui::copySoundIntoDirectory(QFile::encodeName(source.fileName()), target), QStringLiteral("Rain.wav"));
}

} // namespace
