#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <functional>

// One-shot timers on the main run loop (the Qt event loop of the main thread).
// A timer fires once, at its time or later, by calling its operation on its target
// with the timer; nobody holds a timer and none is cancelled. An interval of 0 or
// less fires at the next turn of the event loop, never inside the call that
// scheduled it. A timer whose target is gone when it is due does not fire.
class NSTimer : public QObject {
    Q_OBJECT

public:
    // The run loop owns the timer until it has fired; the answer may be kept only
    // for looking at it before then. The system's timers are one-shot: `repeats`
    // must be NO, and YES is taken as NO.
    template <class Target>
    static NSTimer* scheduledTimerWithTimeInterval_target_selector_userInfo_repeats(
        double seconds, Target* target, void (Target::*selector)(NSTimer*), void* userInfo, bool repeats)
    {
        return schedule(
            seconds, target, [target, selector](NSTimer* timer) { (target->*selector)(timer); }, userInfo,
            repeats);
    }

    double timeInterval() const { return m_interval; }
    void* userInfo() const { return m_userInfo; }

    // The clock the timers follow, in seconds from a start of its own (the manual
    // clock while a test uses it), and when this timer is due on it. Moving the date
    // of a timer that has not fired yet makes it due then instead: earlier, later,
    // or at the next turn of the event loop when the date has passed.
    static double currentDate();
    double fireDate() const { return m_fireDate; }
    void setFireDate(double date);
    // Until it fires (or its target goes); a timer that is no longer valid is never
    // due again, whatever date it is given.
    bool isValid() const { return m_valid; }

    // For tests only: a clock that stands still until the test moves it, so that a
    // 90 s timer can be run without waiting 90 s. While it is in use, a timer is due
    // when the clock has been advanced past its time; advancing posts every due
    // timer to the event loop, earliest first, and they fire at its next turns.
    // Leaving it (useRealClockForTesting) lets pending timers run on the real clock
    // for their remaining time.
    static void useManualClockForTesting();
    static void advanceClockForTesting(double seconds);
    static void useRealClockForTesting();
    // Timers scheduled and not yet fired.
    static int pendingTimersForTesting();

private:
    NSTimer(double seconds, QObject* target, std::function<void(NSTimer*)> fire, void* userInfo);
    ~NSTimer() override;
    static NSTimer* schedule(
        double seconds, QObject* target, std::function<void(NSTimer*)> fire, void* userInfo, bool repeats);
    void startOnRealClock(double remainingSeconds);
    void waitOnRealClock(quint64 generation);
    void post();
    void fire(quint64 generation);

    double m_interval;
    double m_fireDate = 0; // on the clock in use
    QDeadlineTimer m_deadline; // on the real clock
    bool m_posted = false;
    bool m_valid = true;
    // Counts the dates the timer was given, so that a wait or a post for an earlier
    // one does nothing.
    quint64 m_generation = 0;
    QPointer<QObject> m_target;
    std::function<void(NSTimer*)> m_fire;
    void* m_userInfo;
};
