// The worker that copies dropped sounds: drops are copied one after the other and
// told of on the main thread, and its teardown never waits on a source whose read
// does not answer.

#include "faults/QtPrinting.h"
#include "platform/desktop/SoundCopier.h"
#include "support/Files.h"
#include "support/StuckFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace {

QStringList entriesOf(const QString& directory)
{
    return QDir(directory).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class SoundCopierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(place.isValid());
        ASSERT_TRUE(QDir().mkdir(target));
    }

    QByteArray source(const QString& name, const QByteArray& bytes)
    {
        const QString path = place.filePath(name);
        EXPECT_TRUE(writeFile(path, bytes));
        return QFile::encodeName(path);
    }

    QTemporaryDir place;
    QString target = place.filePath(QStringLiteral("Quorvale.app"));
};

TEST_F(SoundCopierTest, DropsAreCopiedInTurnAndToldOfOnTheMainThread)
{
    desktop::SoundCopier copier;
    struct Told {
        QStringList copied;
        QList<QByteArray> failed;
        bool onMainThread = false;
    };
    QList<Told> told;
    const auto tell = [&told](const QStringList& copied, const QList<QByteArray>& failed) {
        told.append({ copied, failed, QThread::currentThread() == qApp->thread() });
    };
    const QByteArray rain = source(QStringLiteral("Rain.wav"), "rain");
    const QByteArray gone = QFile::encodeName(place.filePath(QStringLiteral("Gone.mp3")));
    copier.copy({ rain, gone }, target, tell);
    copier.copy({ rain }, target, tell);
    ASSERT_TRUE(QTest::qWaitFor([&told] { return told.size() == 2; }, 10000));
    EXPECT_EQ(told.at(0).copied, QStringList { QStringLiteral("Rain.wav") });
    EXPECT_EQ(told.at(0).failed, QList<QByteArray> { gone });
    EXPECT_EQ(told.at(1).copied, QStringList { QStringLiteral("Rain 2.wav") });
    EXPECT_TRUE(told.at(1).failed.isEmpty());
    EXPECT_TRUE(told.at(0).onMainThread && told.at(1).onMainThread);
    EXPECT_EQ(entriesOf(target), (QStringList { QStringLiteral("Rain 2.wav"), QStringLiteral("Rain.wav") }));
}

// A source on a file system that stopped answering: its copy is let go at once,
// nothing more is told, and once its read fails it leaves nothing behind.
TEST_F(SoundCopierTest, TeardownDoesNotWaitForACopyWhoseReadNeverAnswers)
{
    const QString mountPoint = place.filePath(QStringLiteral("share"));
    ASSERT_TRUE(QDir().mkdir(mountPoint));
    StuckFile stuck(mountPoint, QStringLiteral("Stuck.wav"), 1 << 20);
    if (!stuck.isValid())
        GTEST_SKIP() << "no file whose read blocks: " << stuck.whyNot().toStdString();
    int told = 0;
    auto copier = std::make_unique<desktop::SoundCopier>();
    copier->copy({ QFile::encodeName(stuck.path()) }, target,
        [&told](const QStringList&, const QList<QByteArray>&) { ++told; });
    copier->copy({ source(QStringLiteral("Rain.wav"), "rain") }, target,
        [&told](const QStringList&, const QList<QByteArray>&) { ++told; });
    // The copy has begun once its temporary file is there.
    ASSERT_TRUE(QTest::qWaitFor([this] { return entriesOf(target).size() == 1; }, 10000));
    QTest::qWait(100);

    QElapsedTimer teardown;
    teardown.start();
    copier.reset();
    EXPECT_LT(teardown.elapsed(), 1000);
    stuck.release();
    // The copy that was let go removes its temporary file when its read fails; the
    // drop behind it was given up, and no one was told of either.
    EXPECT_TRUE(QTest::qWaitFor([this] { return entriesOf(target).isEmpty(); }, 10000))
        << entriesOf(target).join(u' ').toStdString();
    QTest::qWait(100);
    EXPECT_EQ(told, 0);
}

} // namespace
