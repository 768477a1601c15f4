/*
 * Checks when an NSTimer calls its target: from the event loop and not inside the scheduling call,
 * once for a non-repeating timer, and not at all when the target has been destroyed. Target
 * records each firing for later comparison. Tests either wait on the real clock or advance a
 * manual one and then turn the loop, because advancing alone fires nothing.
 */
#include "platform/foundation/Timer.h"
#include "support/EventLoop.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class Target : public QObject {
public:
    void fired(NSTimer* timer)
    {
        // Interval and user info are copied out during the call; the tests use the stored pointers
        // only to count and to compare addresses.
        firings.append(timer);
        intervals.append(timer->timeInterval());
        userInfos.append(timer->userInfo());
    }
    QList<NSTimer*> firings;
    QList<double> intervals;
    QList<void*> userInfos;
};

NSTimer* schedule(double seconds, Target* target, void* userInfo = nullptr)
{
    return NSTimer::scheduledTimerWithTimeInterval_target_selector_userInfo_repeats(
        seconds, target, &Target::fired, userInfo, false);
}

void turnTheLoop()
{
    // Several turns, so that an event posted while another is being handled gets delivered too.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

class TimerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The choice of clock is static, so a manual clock would carry over into the next test.
        NSTimer::useRealClockForTesting();
        turnTheLoop();
    }
};

TEST_F(TimerTest, ZeroAndNegativeIntervalsFireAtTheNextTurnNeverInsideTheCall)
{
    for (double seconds : { 0.0, -5.0, -1e300 }) {
        SCOPED_TRACE(seconds);
        Target target;
        int marker = 0;
        NSTimer* timer = schedule(seconds, &target, &marker);
        EXPECT_TRUE(target.firings.isEmpty());
        turnTheLoop();
        ASSERT_EQ(target.firings.size(), 1);
        EXPECT_EQ(target.firings.constFirst(), timer); // the operation gets its timer
        EXPECT_EQ(target.userInfos.constFirst(), &marker);
        turnTheLoop();
        EXPECT_EQ(target.firings.size(), 1); // once
    }
}

TEST_F(TimerTest, AShortIntervalFiresOnceOnTheRealClock)
{
    Target target;
    schedule(0.05, &target);
    turnTheLoop();
    ASSERT_TRUE(eventually([&] { return target.firings.size() >= 1; }, 10000));
    EXPECT_EQ(target.firings.size(), 1);
    // Three times the interval, long enough for a wrongly repeating timer to show itself.
    QTest::qWait(150);
    EXPECT_EQ(target.firings.size(), 1);
    EXPECT_EQ(NSTimer::pendingTimersForTesting(), 0);
}

TEST_F(TimerTest, IntervalsBeyondTheToolkitsMillisecondRangeDoNotFireEarly)
{
    // 2^31 ms is about 24.8 days; a longer interval must not wrap round to "now".
    Target target;
    // 30 days are 2,592,000,000 ms, more than the 2,147,483,647 a signed 32-bit count can hold.
    QObject* month = schedule(30.0 * 24 * 60 * 60, &target);
    QObject* longest = schedule(2147483647.0, &target);
    QTest::qWait(50);
    EXPECT_TRUE(target.firings.isEmpty());
    EXPECT_EQ(NSTimer::pendingTimersForTesting(), 2);
    // Neither timer will fire during the test, so both are deleted here; a deleted timer must also
    // leave the pending count.
    month->deleteLater();
    longest->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(NSTimer::pendingTimersForTesting(), 0);
}

TEST_F(TimerTest, OnTheManualClockATimerFiresWhenItsTimeHasCome)
{
    NSTimer::useManualClockForTesting();
    Target target;
    schedule(90, &target);
    NSTimer::advanceClockForTesting(89.9);
    turnTheLoop();
    EXPECT_TRUE(target.firings.isEmpty());
    NSTimer::advanceClockForTesting(0.1);
    EXPECT_TRUE(target.firings.isEmpty()); // due now, fired by the event loop
    turnTheLoop();
    EXPECT_EQ(target.firings.size(), 1);
}

TEST_F(TimerTest, TimersScheduledApartFireInTheirOwnOrderAndNoneIsCancelled)
{
    NSTimer::useManualClockForTesting();
    Target target;
    schedule(60, &target);
    NSTimer::advanceClockForTesting(10);
    schedule(60, &target);
    schedule(5, &target);
    // On the manual clock the timers are due at 60, 70 and 15 seconds. The jump to 110 makes all
    // three due at once, so they must fire by due time and not in the order they were made.
    NSTimer::advanceClockForTesting(100);
    turnTheLoop();
    EXPECT_EQ(target.intervals, (QList<double> { 5, 60, 60 }));
}

TEST_F(TimerTest, ATimerWhoseTargetIsGoneDoesNotFire)
{
    NSTimer::useManualClockForTesting();
    auto target = std::make_unique<Target>();
    schedule(1, target.get());
    // Already due, but the loop has not turned yet, so the target disappears between falling due
    // and firing.
    schedule(0, target.get());
    target.reset();
    NSTimer::advanceClockForTesting(2);
    turnTheLoop(); // would crash calling a deleted target
    EXPECT_EQ(NSTimer::pendingTimersForTesting(), 0);
}

TEST_F(TimerTest, LeavingTheManualClockRunsPendingTimersForTheirRemainingTime)
{
    NSTimer::useManualClockForTesting();
    Target target;
    // After the advance 0.02 seconds remain. A timer restarted with its full 10.02 seconds would
    // miss the 10-second wait below.
    schedule(10.02, &target);
    NSTimer::advanceClockForTesting(10);
    NSTimer::useRealClockForTesting();
    ASSERT_TRUE(eventually([&] { return target.firings.size() >= 1; }, 10000));
    EXPECT_EQ(target.firings.size(), 1);
}

} // namespace
