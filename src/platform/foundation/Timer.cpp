/*
 * Runs timers that fire once, on the real clock or on one that tests move by hand. schedule()
 * creates a timer and records its due time; when that is reached, post() queues fire(), which
 * calls back and then disposes of the timer. On the real clock waitOnRealClock brings a timer
 * there, on the manual one advanceClockForTesting does. Moving the fire date raises the generation
 * number, which turns waits and queued calls of the earlier date into no-ops.
 */
#include "platform/foundation/Timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

struct ManualClock {
    bool inUse = false;
    double now = 0;
};

ManualClock& manualClock()
{
    static ManualClock clock;
    return clock;
}

QList<NSTimer*>& pendingTimers()
{
    static QList<NSTimer*> timers;
    return timers;
}

// The real clock: seconds since the first look at it.
double realClockNow()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return double(clock.nsecsElapsed()) / 1e9;
}

// QTimer counts milliseconds in an int (about 24 days); longer intervals are waited
// for in steps of at most a day.
constexpr qint64 longestStepMs = 24LL * 60 * 60 * 1000;

} // namespace

NSTimer::NSTimer(double seconds, QObject* target, std::function<void(NSTimer*)> fire, void* userInfo)
    : QObject(QCoreApplication::instance())
    , m_interval(seconds)
    , m_target(target)
    , m_fire(std::move(fire))
    , m_userInfo(userInfo)
{
    pendingTimers().append(this);
}

NSTimer::~NSTimer()
{
    // Covers a timer deleted before it fired; after fire() the entry is already gone and this does
    // nothing.
    pendingTimers().removeOne(this);
}

NSTimer* NSTimer::schedule(
    double seconds, QObject* target, std::function<void(NSTimer*)> fire, void* userInfo, bool /*repeats*/)
{
    // NaN compares false with everything and would upset the due-time checks, so it becomes "due
    // at once".
    if (std::isnan(seconds))
        seconds = 0;
    auto* timer = new NSTimer(seconds, target, std::move(fire), userInfo);
    // Pending timers are deleted with the application object, and a timer whose
    // target dies before it is due simply does not fire.
    timer->setObjectName(QStringLiteral("NSTimer"));
    timer->m_fireDate = currentDate() + std::max(seconds, 0.0);
    if (manualClock().inUse) {
        // A timer that is not yet due just stays in the pending list until the clock is advanced.
        if (seconds <= 0)
            timer->post();
    } else {
        timer->startOnRealClock(seconds);
    }
    return timer;
}

double NSTimer::currentDate()
{
    return manualClock().inUse ? manualClock().now : realClockNow();
}

void NSTimer::setFireDate(double date)
{
    if (std::isnan(date) || !m_valid)
        return;
    ++m_generation;
    m_posted = false;
    m_fireDate = date;
    if (manualClock().inUse) {
        if (m_fireDate <= manualClock().now)
            post();
    } else {
        startOnRealClock(m_fireDate - realClockNow());
    }
}

void NSTimer::startOnRealClock(double remainingSeconds)
{
    if (remainingSeconds <= 0) {
        post();
        return;
    }
    // Rounded up so that a timer is not early: 0.0004 s waits 1 ms. The cap keeps the conversion
    // to an integer in range, even for infinity.
    const double ms = std::min(std::ceil(remainingSeconds * 1000.0), 1.0e13); // at most about 300 years
    m_deadline = QDeadlineTimer(static_cast<qint64>(ms), Qt::PreciseTimer);
    waitOnRealClock(m_generation);
}

void NSTimer::waitOnRealClock(quint64 generation)
{
    if (generation != m_generation)
        return;
    const qint64 left = m_deadline.remainingTime();
    if (left <= 0) {
        post();
        return;
    }
    // A 30-day timer waits about 30 such steps, looking at the deadline after each. With this
    // timer as context, a pending step is dropped when the timer is destroyed.
    QTimer::singleShot(std::chrono::milliseconds(std::min(left, longestStepMs)), Qt::PreciseTimer, this,
        [this, generation] { waitOnRealClock(generation); });
}

void NSTimer::post()
{
    if (m_posted)
        return;
    m_posted = true;
    // The generation is captured now, so a setFireDate() before delivery makes the queued call do
    // nothing.
    QMetaObject::invokeMethod(
        this, [this, generation = m_generation] { fire(generation); }, Qt::QueuedConnection);
}

void NSTimer::fire(quint64 generation)
{
    if (generation != m_generation)
        return;
    // Cleared before the callback, so a setFireDate() made from within it is ignored: the object
    // is about to be deleted.
    m_valid = false;
    pendingTimers().removeOne(this);
    if (m_target)
        m_fire(this);
    deleteLater();
}

void NSTimer::useManualClockForTesting()
{
    manualClock().inUse = true;
    manualClock().now = 0;
}

void NSTimer::advanceClockForTesting(double seconds)
{
    ManualClock& clock = manualClock();
    clock.now += std::max(seconds, 0.0);
    QList<NSTimer*> due;
    for (NSTimer* timer : pendingTimers()) {
        if (!timer->m_posted && timer->m_fireDate <= clock.now)
            due.append(timer);
    }
    // Timers due at the same time keep the order of the pending list, which is the order they were
    // scheduled in.
    std::stable_sort(
        due.begin(), due.end(), [](NSTimer* a, NSTimer* b) { return a->m_fireDate < b->m_fireDate; });
    // This only queues the calls; they run when the event loop turns, and by then currentDate()
    // gives the time after the whole advance.
    for (NSTimer* timer : due)
        timer->post();
}

void NSTimer::useRealClockForTesting()
{
    ManualClock& clock = manualClock();
    if (!clock.inUse)
        return;
    clock.inUse = false;
    const double now = realClockNow();
    for (NSTimer* timer : pendingTimers()) {
        // Keeps the time left, not the date: due at 12 with the manual clock at 7 leaves 5 s from
        // now on the real clock.
        const double remaining = timer->m_fireDate - clock.now;
        timer->m_fireDate = now + remaining;
        if (!timer->m_posted)
            timer->startOnRealClock(remaining);
    }
}

int NSTimer::pendingTimersForTesting()
{
    return static_cast<int>(pendingTimers().size());
}
