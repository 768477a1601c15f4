#include "platform/foundation/SingleInstance.h"

#include "platform/foundation/Diagnostic.h"
#include "platform/foundation/FileSystem.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QThread>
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

// How long a later start waits for a FIFO it had to make anew to be opened by the
// running one (which notices the change in the container and listens again).
constexpr int kReachWaitMilliseconds = 500;

QByteArray pathIn(const QString& home, const char* name)
{
    return fileNameBytes(stringByAppendingPathComponent(home, QString::fromLatin1(name)));
}

// Moves the entry at `path` aside when there is one and it is not of `type`.
void moveAsideUnlessOfType(const QByteArray& path, mode_t type)
{
    struct stat info { };
    if (::lstat(path.constData(), &info) == 0 && (info.st_mode & S_IFMT) != type)
        moveItemAside(fileNameFromBytes(path));
}

bool isOfType(int fd, mode_t type)
{
    struct stat info { };
    return ::fstat(fd, &info) == 0 && (info.st_mode & S_IFMT) == type;
}

// The lock file, a regular file of the container, opened without following a link
// (O_NOFOLLOW) and checked on its descriptor (fstat), so that a link or a FIFO put
// there between the look and the open is refused too. A few tries, since another
// start may be moving the same foreign entry aside at the same moment.
int openLockFile(const QByteArray& path)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        moveAsideUnlessOfType(path, S_IFREG);
        int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        // A read-only container still has a lock file of an earlier start to lock.
        if (fd < 0 && (errno == EACCES || errno == EROFS))
            fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0 && errno != ELOOP)
            return -1;
        if (fd >= 0 && isOfType(fd, S_IFREG))
            return fd;
        if (fd >= 0)
            ::close(fd);
    }
    return -1;
}

// Opens the FIFO for reading and writing: being a writer too, the reader never sees
// an end of file (which would wake it without end), and a byte written through any
// opening of the FIFO waits in it for whoever holds it open. Whatever else is at its
// name is moved aside and the FIFO made anew.
int openChannel(const QByteArray& path)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        moveAsideUnlessOfType(path, S_IFIFO);
        if (::mkfifo(path.constData(), 0600) != 0 && errno != EEXIST)
            return -1;
        const int fd = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0 && errno != ELOOP)
            return -1;
        if (fd >= 0 && isOfType(fd, S_IFIFO))
            return fd;
        if (fd >= 0)
            ::close(fd);
    }
    return -1;
}

// Asks whoever listens on the FIFO to show its window. Opening a FIFO for writing
// alone, without waiting, fails when nobody holds it open for reading: that tells a
// FIFO that the running start listens on from one made anew that nobody does.
bool askToShow(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    bool sent = false;
    if (isOfType(fd, S_IFIFO)) {
        const char request = 'r';
        ssize_t n;
        while ((n = ::write(fd, &request, 1)) < 0 && errno == EINTR) { }
        sent = n == 1;
    }
    ::close(fd);
    return sent;
}

enum class Lock { Taken, Held, Unavailable };

Lock lockExclusively(int fd)
{
    if (fd < 0)
        return Lock::Unavailable;
    int locked;
    while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) { }
    if (locked == 0)
        return Lock::Taken;
    return errno == EWOULDBLOCK ? Lock::Held : Lock::Unavailable;
}

} // namespace

SingleInstance::SingleInstance(const QString& home)
    : m_home(home)
{
    QDir().mkpath(home);
    const QByteArray channelPath = pathIn(home, kChannelName);
    // The channel is open before the lock is taken, so that whoever holds the lock
    // is always listening: a request written in between still reaches it.
    m_channel = openChannel(channelPath);
    m_lock = openLockFile(pathIn(home, kLockName));
    // The container directory is locked too: a lock file replaced under a running
    // start (the new one is free) still finds the directory held. Every start
    // that does not find the lock file held goes on to the directory, so of any
    // starts at once at most one takes both or finds neither held.
    m_container = ::open(fileNameBytes(home).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const Lock file = lockExclusively(m_lock);
    const Lock directory = file == Lock::Held ? Lock::Unavailable : lockExclusively(m_container);
    if (file != Lock::Held && directory != Lock::Held) {
        m_holds = file == Lock::Taken || directory == Lock::Taken;
        if (!m_holds)
            diagnostic() << "the container" << home << "cannot be locked";
        return;
    }
    m_anotherIsRunning = true;
    // This start's own opening of the FIFO would count as a reader: it goes first.
    if (m_channel >= 0)
        ::close(m_channel);
    m_channel = -1;
    m_reached = askToShow(channelPath);
    for (int waited = 0; !m_reached && waited < kReachWaitMilliseconds; waited += 20) {
        QThread::msleep(20);
        m_reached = askToShow(channelPath);
    }
    if (m_reached)
        diagnostic() << "Quorvale already runs on" << home << "- its window was asked to show";
}

SingleInstance::~SingleInstance()
{
    m_watcher.reset();
    m_notifier.reset();
    if (m_channel >= 0)
        ::close(m_channel);
    if (m_lock >= 0)
        ::close(m_lock);
    if (m_container >= 0)
        ::close(m_container);
}

void SingleInstance::onRaiseRequest(std::function<void()> raise)
{
    m_raise = std::move(raise);
    if (!m_holds || m_watcher)
        return;
    // Any change of the container's own entries may be the FIFO removed or
    // replaced; the container holds only a few, which change seldom.
    m_watcher = std::make_unique<QFileSystemWatcher>(QStringList { m_home });
    QObject::connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, m_watcher.get(),
        [this] { channelMayHaveChanged(); });
    listen();
}

void SingleInstance::listen()
{
    m_notifier.reset();
    if (m_channel < 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_channel, QSocketNotifier::Read);
    QObject::connect(
        m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { readRequests(); });
    // A request that came before the run loop did is waiting in the FIFO already.
    readRequests();
}

void SingleInstance::channelMayHaveChanged()
{
    const QByteArray path = pathIn(m_home, kChannelName);
    struct stat named { };
    struct stat held { };
    if (m_channel >= 0 && ::lstat(path.constData(), &named) == 0 && ::fstat(m_channel, &held) == 0
        && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
        return; // still the FIFO listened on
    diagnostic() << "the FIFO" << fileNameFromBytes(path) << "was removed or replaced - listening anew";
    m_notifier.reset();
    if (m_channel >= 0)
        ::close(m_channel);
    m_channel = openChannel(path);
    listen();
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
