#include "platform/foundation/SingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the run loop until `done` holds or a few seconds have passed.
bool runLoopUntil(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

mode_t typeAt(const QString& path)
{
    struct stat info { };
    return ::lstat(native(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// What a hostile or careless hand puts at one of the container's names: a link to a
// file elsewhere, a dangling link (whose target must never be made), a regular
// file, a FIFO or a directory.
enum class Foreign { LinkToFile, DanglingLink, RegularFile, Fifo, Directory };

struct ForeignCase {
    const char* what;
    Foreign kind;
};

// Puts the foreign entry at `path`, in place of whatever is there; answers the
// path a link points to (empty for the others).
QString putForeignEntry(const QString& path, Foreign kind, const QTemporaryDir& elsewhere)
{
    ::unlink(native(path).constData());
    const QString target = elsewhere.filePath(
        kind == Foreign::DanglingLink ? QStringLiteral("never-made") : QStringLiteral("someone's file"));
    switch (kind) {
    case Foreign::LinkToFile: {
        QFile file(target);
        if (file.open(QIODevice::WriteOnly))
            file.write("someone's bytes");
    }
        [[fallthrough]];
    case Foreign::DanglingLink:
        EXPECT_EQ(::symlink(native(target).constData(), native(path).constData()), 0);
        return target;
    case Foreign::RegularFile: {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a FIFO");
        return {};
    }
    case Foreign::Fifo:
        EXPECT_EQ(::mkfifo(native(path).constData(), 0600), 0);
        return {};
    case Foreign::Directory:
        EXPECT_EQ(::mkdir(native(path).constData(), 0700), 0);
        return {};
    }
    return {};
}

// The foreign entry was kept, moved aside beside the name, and what it points to
// was neither written nor made.
void expectKeptAside(const QString& path, Foreign kind, const QString& target)
{
    const QString aside = path + QStringLiteral(".moved-aside");
    const mode_t types[] = { S_IFLNK, S_IFLNK, S_IFREG, S_IFIFO, S_IFDIR };
    EXPECT_EQ(typeAt(aside), types[static_cast<int>(kind)]) << aside.toStdString();
    if (kind == Foreign::LinkToFile || kind == Foreign::DanglingLink) {
        EXPECT_EQ(QFileInfo(aside).symLinkTarget(), target);
    }
    if (kind == Foreign::LinkToFile) {
        QFile file(target);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "someone's bytes");
    }
    if (kind == Foreign::DanglingLink) {
        EXPECT_FALSE(QFileInfo::exists(target));
    }
}

} // namespace

TEST(SingleInstance, ALaterClaimOnTheSameContainerAsksTheFirstToShowItsWindow)
{
    QTemporaryDir home;
    foundation::SingleInstance first(home.path());
    ASSERT_FALSE(first.anotherIsRunning());
    int raised = 0;
    first.onRaiseRequest([&] { ++raised; });

    {
        foundation::SingleInstance second(home.path());
        EXPECT_TRUE(second.anotherIsRunning());
    } // the later start has ended before the request is read
    EXPECT_TRUE(runLoopUntil([&] { return raised == 1; }));
    {
        foundation::SingleInstance third(home.path());
        EXPECT_TRUE(third.anotherIsRunning());
    }
    EXPECT_TRUE(runLoopUntil([&] { return raised == 2; }));
    // Nothing more comes without a request.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(raised, 2);
}

TEST(SingleInstance, OtherContainersRunSideBySide)
{
    QTemporaryDir a;
    QTemporaryDir b;
    foundation::SingleInstance first(a.path());
    foundation::SingleInstance beside(b.path());
    EXPECT_FALSE(first.anotherIsRunning());
    EXPECT_FALSE(beside.anotherIsRunning());
    // A container that does not exist yet is made and claimed.
    foundation::SingleInstance fresh(a.path() + QStringLiteral("/new/home"));
    EXPECT_FALSE(fresh.anotherIsRunning());
}

// The lock goes with the process that held it, however it ended: an instance that
// ended normally, or one that was killed, never keeps a later start from running.
TEST(SingleInstance, TheContainerIsFreeOnceItsInstanceHasEndedEvenByACrash)
{
    QTemporaryDir home;
    {
        foundation::SingleInstance ended(home.path());
        ASSERT_FALSE(ended.anotherIsRunning());
    }
    EXPECT_FALSE(foundation::SingleInstance(home.path()).anotherIsRunning());

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        foundation::SingleInstance holder(home.path());
        (void)!::write(ready[1], holder.anotherIsRunning() ? "n" : "y", 1);
        ::pause();
        ::_exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    EXPECT_TRUE(foundation::SingleInstance(home.path()).anotherIsRunning());
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    EXPECT_FALSE(foundation::SingleInstance(home.path()).anotherIsRunning());
    ::close(ready[0]);
    ::close(ready[1]);
}

// Whatever else stands at the lock file's name is moved aside and a lock file made
// in its place, and the lock is taken on what was made: the container is claimed,
// and a later start finds it held.
TEST(SingleInstance, ALockFileThatIsNoRegularFileIsMovedAsideAndTheContainerIsNotShared)
{
    const ForeignCase cases[] = {
        { "a link to a file", Foreign::LinkToFile },
        { "a dangling link", Foreign::DanglingLink },
        { "a FIFO", Foreign::Fifo },
        { "a directory", Foreign::Directory },
    };
    for (const ForeignCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        QTemporaryDir elsewhere;
        const QString lock = home.filePath(QStringLiteral(".quorvale.lock"));
        const QString target = putForeignEntry(lock, c.kind, elsewhere);

        foundation::SingleInstance first(home.path());
        EXPECT_FALSE(first.anotherIsRunning());
        EXPECT_TRUE(first.holdsTheContainer());
        EXPECT_EQ(typeAt(lock), S_IFREG);
        expectKeptAside(lock, c.kind, target);
        foundation::SingleInstance second(home.path());
        EXPECT_TRUE(second.anotherIsRunning());
        EXPECT_TRUE(second.reachedTheRunningOne());
        EXPECT_FALSE(second.holdsTheContainer());
    }
}

// The lock file replaced under a running start (by a link, dangling or not, or by
// a new file of its own) leaves a later start a lock that nobody holds; the
// container itself is still held, so the later start is kept out all the same.
TEST(SingleInstance, ALockFileReplacedWhileTheFirstRunsStillKeepsALaterStartOut)
{
    const ForeignCase cases[] = {
        { "a link to a file", Foreign::LinkToFile },
        { "a dangling link", Foreign::DanglingLink },
        { "a new regular file", Foreign::RegularFile },
    };
    for (const ForeignCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        QTemporaryDir elsewhere;
        foundation::SingleInstance first(home.path());
        ASSERT_TRUE(first.holdsTheContainer());
        putForeignEntry(home.filePath(QStringLiteral(".quorvale.lock")), c.kind, elsewhere);

        foundation::SingleInstance second(home.path());
        EXPECT_TRUE(second.anotherIsRunning());
        EXPECT_TRUE(second.reachedTheRunningOne());
    }
}

// With no start running, anything but a FIFO at the FIFO's name is moved aside and
// the FIFO made anew, so the start that claims the container is reached by later ones.
TEST(SingleInstance, AForeignEntryAtTheFifosNameIsMovedAsideAndTheFifoMadeAnew)
{
    const ForeignCase cases[] = {
        { "a regular file", Foreign::RegularFile },
        { "a link to a file", Foreign::LinkToFile },
        { "a dangling link", Foreign::DanglingLink },
        { "a directory", Foreign::Directory },
    };
    for (const ForeignCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        QTemporaryDir elsewhere;
        const QString channel = home.filePath(QStringLiteral(".quorvale.raise"));
        const QString target = putForeignEntry(channel, c.kind, elsewhere);

        foundation::SingleInstance first(home.path());
        ASSERT_TRUE(first.holdsTheContainer());
        EXPECT_EQ(typeAt(channel), S_IFIFO);
        expectKeptAside(channel, c.kind, target);
        int raised = 0;
        first.onRaiseRequest([&] { ++raised; });
        {
            foundation::SingleInstance second(home.path());
            EXPECT_TRUE(second.reachedTheRunningOne());
        }
        EXPECT_TRUE(runLoopUntil([&] { return raised == 1; }));
    }
}

// The FIFO replaced while the first start runs (by a regular file, or a link to a
// file): a running start that turns its run loop notices and listens anew, so a
// later start still reaches it. One that does not (it hangs, or is stopped) cannot
// be reached: the later start makes the FIFO anew, finds nobody listening on it,
// and says so; once the first turns its loop again it listens on that FIFO.
TEST(SingleInstance, AFifoReplacedWhileTheFirstRunsIsMadeAnewAndALaterStartToldWhenItCannotReach)
{
    const ForeignCase cases[] = {
        { "a regular file", Foreign::RegularFile },
        { "a link to a file", Foreign::LinkToFile },
    };
    for (const ForeignCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        QTemporaryDir elsewhere;
        const QString channel = home.filePath(QStringLiteral(".quorvale.raise"));
        foundation::SingleInstance first(home.path());
        ASSERT_TRUE(first.holdsTheContainer());
        int raised = 0;
        first.onRaiseRequest([&] { ++raised; });

        // The first's loop turns: it makes the FIFO anew itself.
        QString target = putForeignEntry(channel, c.kind, elsewhere);
        EXPECT_TRUE(runLoopUntil([&] { return typeAt(channel) == S_IFIFO; }));
        expectKeptAside(channel, c.kind, target);
        {
            foundation::SingleInstance second(home.path());
            EXPECT_TRUE(second.anotherIsRunning());
            EXPECT_TRUE(second.reachedTheRunningOne());
        }
        EXPECT_TRUE(runLoopUntil([&] { return raised == 1; }));

        // The first's loop does not turn while the later start looks.
        ::unlink(native(channel + QStringLiteral(".moved-aside")).constData());
        target = putForeignEntry(channel, c.kind, elsewhere);
        {
            foundation::SingleInstance second(home.path());
            EXPECT_TRUE(second.anotherIsRunning());
            EXPECT_FALSE(second.reachedTheRunningOne());
            EXPECT_FALSE(second.holdsTheContainer());
        }
        EXPECT_EQ(typeAt(channel), S_IFIFO);
        expectKeptAside(channel, c.kind, target);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
        {
            foundation::SingleInstance third(home.path());
            EXPECT_TRUE(third.reachedTheRunningOne());
        }
        EXPECT_TRUE(runLoopUntil([&] { return raised == 2; }));
    }
}

// A container that can be neither made nor locked (its path runs through a regular
// file) is not claimed: the start must not run on it, since another could too.
TEST(SingleInstance, AContainerThatCannotBeLockedIsNotClaimed)
{
    QTemporaryDir parent;
    QFile file(parent.filePath(QStringLiteral("a file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    foundation::SingleInstance start(file.fileName() + QStringLiteral("/home"));
    EXPECT_FALSE(start.anotherIsRunning());
    EXPECT_FALSE(start.holdsTheContainer());
}
