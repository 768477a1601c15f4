#include "platform/foundation/SingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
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
