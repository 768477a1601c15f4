#include "platform/foundation/SingleInstance.h"

#include "platform/foundation/Diagnostic.h"
#include "platform/foundation/FileSystem.h"

#include <QDir>
#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace foundation {

namespace {

// Names without ".app", so that neither is ever taken for the application directory.
const char* const kLockName = ".quorvale.lock";
const char* const kChannelName = ".quorvale.raise";

QByteArray pathIn(const QString& home, const char* name)
{
    return fileNameBytes(stringByAppendingPathComponent(home, QString::fromLatin1(name)));
}

int openLockFile(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A read-only container still has a lock file of an earlier start to lock.
    return fd >= 0 ? fd : ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
}

// Opens the FIFO for reading and writing: being a writer too, the reader never sees
// an end of file (which would wake it without end), and a byte written through any
// opening of the FIFO waits in it for whoever holds it open.
int openChannel(const QByteArray& path)
{
    if (::mkfifo(path.constData(), 0600) != 0 && errno != EEXIST)
        return -1;
    struct stat info { };
    if (::lstat(path.constData(), &info) != 0 || !S_ISFIFO(info.st_mode))
        return -1;
    return ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
}

} // namespace

SingleInstance::SingleInstance(const QString& home)
{
    QDir().mkpath(home);
    // The channel is open before the lock is taken, so that whoever holds the lock
    // is always listening: a request written in between still reaches it.
    m_channel = openChannel(pathIn(home, kChannelName));
    m_lock = openLockFile(pathIn(home, kLockName));
    if (m_lock < 0) {
        diagnostic() << "no lock file in" << home << "- running without one";
        return;
    }
    int locked;
    while ((locked = ::flock(m_lock, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) { }
    if (locked == 0 || errno != EWOULDBLOCK) {
        if (locked != 0)
            diagnostic() << "the container cannot be locked - running without a lock";
        return;
    }
    m_anotherIsRunning = true;
    if (m_channel >= 0) {
        const char request = 'r';
        while (::write(m_channel, &request, 1) < 0 && errno == EINTR) { }
    }
    diagnostic() << "Quorvale already runs on" << home << "- its window was asked to show";
}

SingleInstance::~SingleInstance()
{
    m_notifier.reset();
    if (m_channel >= 0)
        ::close(m_channel);
    if (m_lock >= 0)
        ::close(m_lock);
}

void SingleInstance::onRaiseRequest(std::function<void()> raise)
{
    m_raise = std::move(raise);
    if (m_channel < 0 || m_anotherIsRunning || m_notifier)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_channel, QSocketNotifier::Read);
    QObject::connect(
        m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { readRequests(); });
    // A request that came before the run loop did is waiting in the FIFO already.
    readRequests();
}

void SingleInstance::readRequests()
{
    char buffer[64];
    bool requested = false;
    for (ssize_t n; (n = ::read(m_channel, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break; // EAGAIN: nothing more for now
        requested = true;
    }
    if (requested && m_raise) {
        diagnostic() << "a later start on this container asked for the window";
        m_raise();
    }
}

} // namespace foundation
