#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

namespace desktop {

// Copies dropped sounds into a directory on one worker thread of its own, one drop
// after the other, so that a large file does not hold up the main thread (which
// refills the sound that plays); each finished drop is told of on the main thread.
// The thread starts with the first drop. Its teardown never waits long: the drops
// not yet begun are given up, the copy under way stops at its next piece, and a
// copy that waits on its source (a file on a share that no longer answers) is let
// go and ends by itself whenever its read returns, telling no one. The temporary
// file such a copy may leave is removed at the next start (removeInterruptedCopies).
class SoundCopier : public QObject {
public:
    // The names the sounds got, and the paths of those that could not be copied.
    using Finished = std::function<void(const QStringList& copied, const QList<QByteArray>& failed)>;

    explicit SoundCopier(QObject* parent = nullptr);
    ~SoundCopier() override;

    void copy(const QList<QByteArray>& sources, const QString& directory, Finished finished);

    // How long teardown waits for the copy under way before it lets it go.
    static constexpr int teardownWaitMs = 200;

private:
    struct Shared;
    static void work(const std::shared_ptr<Shared>& shared);
    void finish(quint64 drop, const QStringList& copied, const QList<QByteArray>& failed);

    std::shared_ptr<Shared> m_shared;
    QHash<quint64, Finished> m_waiting; // by drop, on the main thread
    quint64 m_nextDrop = 1;
};

} // namespace desktop
