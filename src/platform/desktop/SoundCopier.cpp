/*
 * Hands drops from the main thread to one worker through a queue guarded by a mutex, and brings
 * each result back as a queued call. copy files the callback under the drop's number and wakes the
 * worker; work copies the sources with the lock released, then posts finish, which looks the
 * callback up by that number. At teardown the receiver is cleared under the same lock that work
 * posts under, so no answer is posted to a copier that is going.
 */
#include "platform/desktop/SoundCopier.h"

#include "platform/desktop/DroppedSounds.h"

#include <QMetaObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace desktop {

namespace {

struct Drop {
    quint64 number = 0;
    QList<QByteArray> sources;
    QString directory;
};

} // namespace

// What the worker thread shares with the main thread. The thread holds it too, so
// a thread that was let go still has it when its read returns.
struct SoundCopier::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Drop> drops;
    bool quitting = false;
    bool threadDone = false;
    // Atomic, since the worker reads it between sources and hands it to the copy while it does not
    // hold the mutex.
    std::atomic<bool> cancelled { false };
    SoundCopier* receiver = nullptr; // none once its teardown began
    std::thread thread;
};

SoundCopier::SoundCopier(QObject* parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>())
{
    m_shared->receiver = this;
}

SoundCopier::~SoundCopier()
{
    const std::shared_ptr<Shared> shared = m_shared;
    std::unique_lock lock(shared->mutex);
    shared->receiver = nullptr;
    shared->quitting = true;
    shared->cancelled = true;
    shared->drops.clear();
    shared->changed.notify_all();
    if (!shared->thread.joinable())
        return;
    // Waiting gives the mutex back, which the worker needs to set threadDone. An idle worker wakes
    // and is soon done; one held up in a read is detached after 200 ms.
    const bool done = shared->changed.wait_for(
        lock, std::chrono::milliseconds(teardownWaitMs), [&shared] { return shared->threadDone; });
    lock.unlock();
    if (done)
        shared->thread.join();
    else
        shared->thread.detach();
}

void SoundCopier::copy(const QList<QByteArray>& sources, const QString& directory, Finished finished)
{
    const quint64 number = m_nextDrop++;
    m_waiting.insert(number, std::move(finished));
    std::lock_guard lock(m_shared->mutex);
    m_shared->drops.push_back(Drop { number, sources, directory });
    m_shared->changed.notify_all();
    // An idle worker stays joinable, so the thread is started once, by the first drop.
    if (m_shared->thread.joinable())
        return;
    m_shared->thread = std::thread(work, m_shared);
}

void SoundCopier::work(const std::shared_ptr<Shared>& shared)
{
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->changed.wait(lock, [&shared] { return shared->quitting || !shared->drops.empty(); });
        if (shared->quitting)
            break;
        Drop drop = std::move(shared->drops.front());
        shared->drops.pop_front();
        lock.unlock();
        QStringList copied;
        QList<QByteArray> failed;
        for (const QByteArray& source : drop.sources) {
            // Sources not reached land in neither list, which no one is told of: the receiver was
            // cleared before the flag was set.
            if (shared->cancelled)
                break;
            if (const std::optional<QString> name
                = copySoundIntoDirectory(source, drop.directory, &shared->cancelled))
                copied.append(*name);
            else
                failed.append(source);
        }
        lock.lock();
        // The answer is posted while the receiver is known to live; one posted
        // before its teardown is dropped with it.
        if (SoundCopier* receiver = shared->receiver) {
            QMetaObject::invokeMethod(
                receiver,
                [receiver, number = drop.number, copied, failed]() {
                    receiver->finish(number, copied, failed);
                },
                Qt::QueuedConnection);
        }
    }
    shared->threadDone = true;
    shared->changed.notify_all();
}

void SoundCopier::finish(quint64 drop, const QStringList& copied, const QList<QByteArray>& failed)
{
    // Taken out before it runs, so a callback runs once and may itself call copy.
    const Finished finished = m_waiting.take(drop);
    if (finished)
        finished(copied, failed);
}

} // namespace desktop
