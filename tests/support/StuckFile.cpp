/*
 * Forks a child that mounts a FUSE file system in namespaces of its own and answers the kernel's
 * requests by hand, all but the reads, which it leaves waiting. The child reports through a pipe,
 * "ok" once mounted or else a reason, and the parent reads that pipe to its end before going on.
 * The parent then polls the file through /proc until it shows, and only then sets the path.
 * Killing the child closes its FUSE descriptor, which makes the waiting reads fail.
 */
#include "support/StuckFile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/fuse.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::uint64_t rootNode = FUSE_ROOT_ID;
constexpr std::uint64_t fileNode = 2;

// The child's half: only system calls and plain memory from here on, since it is
// forked from a process with threads.

void writeText(int fd, const char* text)
{
    ssize_t ignored = ::write(fd, text, std::strlen(text));
    (void)ignored;
}

// The text must go in with one write: the kernel accepts an id map once per namespace, so a short
// write counts as a failure and is not continued.
bool writeFileOnce(const char* path, const char* text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text, std::strlen(text)) == ssize_t(std::strlen(text));
    ::close(fd);
    return written;
}

// Header and data go out in one writev(), since /dev/fuse takes each write as one whole answer.
// `error` is 0 or a negated errno; with a size of 0 only the 16-byte header is sent, so `data` may
// be null.
void reply(int fuse, std::uint64_t unique, int error, const void* data, size_t size)
{
    fuse_out_header header {};
    header.len = std::uint32_t(sizeof header + size);
    header.error = error;
    header.unique = unique;
    iovec parts[2] = { { &header, sizeof header }, { const_cast<void*>(data), size } };
    ssize_t ignored = ::writev(fuse, parts, size > 0 ? 2 : 1);
    (void)ignored;
}

fuse_attr attributesOf(std::uint64_t node, std::uint64_t size)
{
    fuse_attr attr {};
    attr.ino = node;
    attr.nlink = 1;
    attr.blksize = 4096;
    if (node == rootNode) {
        attr.mode = S_IFDIR | 0755;
        attr.nlink = 2;
    } else {
        attr.mode = S_IFREG | 0644;
        attr.size = size;
        // Counted in 512-byte units, rounded up: 1000 bytes give (1000 + 511) / 512 = 2 blocks, 0
        // bytes give none.
        attr.blocks = (size + 511) / 512;
    }
    return attr;
}

[[noreturn]] void serve(int fuse, const char* name, std::uint64_t size, unsigned lifetimeSeconds)
{
    // The kernel refuses a read into too small a buffer; the 65536 on top leaves room for the
    // max_write announced in the FUSE_INIT answer.
    static char buffer[FUSE_MIN_READ_BUFFER + 65536];
    bool reading = false;
    for (;;) {
        const ssize_t n = ::read(fuse, buffer, sizeof buffer);
        // ENOENT means that the request was withdrawn before it was read, so the next one is
        // waited for. Other errors fall through to the exit below.
        if (n < 0 && (errno == EINTR || errno == ENOENT || errno == EAGAIN))
            continue;
        // The cast keeps the comparison signed; as an unsigned value, an n of -1 would pass for a
        // full header.
        if (n < ssize_t(sizeof(fuse_in_header)))
            ::_exit(0); // unmounted
        fuse_in_header in;
        std::memcpy(&in, buffer, sizeof in);
        const char* argument = buffer + sizeof in;
        switch (in.opcode) {
        case FUSE_INIT: {
            fuse_init_in asked;
            std::memcpy(&asked, argument, sizeof asked);
            fuse_init_out out {};
            out.major = FUSE_KERNEL_VERSION;
            // The lower of the two minor versions, so that neither side uses what the other does
            // not know.
            out.minor = asked.minor < FUSE_KERNEL_MINOR_VERSION ? asked.minor : FUSE_KERNEL_MINOR_VERSION;
            out.max_readahead = asked.max_readahead;
            out.max_write = 65536;
            out.max_background = 16;
            out.congestion_threshold = 12;
            reply(fuse, in.unique, 0, &out, sizeof out);
            break;
        }
        case FUSE_LOOKUP: {
            if (in.nodeid != rootNode || std::strcmp(argument, name) != 0) {
                reply(fuse, in.unique, -ENOENT, nullptr, 0);
                break;
            }
            // The validity times stay zero, so the kernel asks again instead of keeping the entry
            // and its attributes.
            fuse_entry_out out {};
            out.nodeid = fileNode;
            out.attr = attributesOf(fileNode, size);
            reply(fuse, in.unique, 0, &out, sizeof out);
            break;
        }
        case FUSE_GETATTR: {
            fuse_attr_out out {};
            out.attr = attributesOf(in.nodeid, size);
            reply(fuse, in.unique, 0, &out, sizeof out);
            break;
        }
        case FUSE_OPEN:
        case FUSE_OPENDIR: {
            fuse_open_out out {};
            out.fh = in.nodeid;
            // Every read() asks the file system, none is answered from a cache.
            out.open_flags = in.opcode == FUSE_OPEN ? FOPEN_DIRECT_IO : 0;
            reply(fuse, in.unique, 0, &out, sizeof out);
            break;
        }
        case FUSE_READDIR:
            reply(fuse, in.unique, 0, nullptr, 0); // an empty listing
            break;
        case FUSE_READ:
            // Never answered. The file system goes a lifetime after the first
            // read, not after its start: a program slow to reach its read (a
            // loaded machine, a sanitizer build) still finds it stuck.
            if (!reading) {
                // Set once, so later reads do not prolong the lifetime: with 60 seconds, a second
                // read at 50 still fails at 60. A lifetime of 0 sets no alarm.
                reading = true;
                ::alarm(lifetimeSeconds); // SIGALRM ends it
            }
            break;
        case FUSE_FLUSH:
        case FUSE_RELEASE:
        case FUSE_RELEASEDIR:
            reply(fuse, in.unique, 0, nullptr, 0);
            break;
        case FUSE_FORGET:
        case FUSE_BATCH_FORGET:
        case FUSE_INTERRUPT:
            break; // these take no answer
        default:
            reply(fuse, in.unique, -ENOSYS, nullptr, 0);
            break;
        }
    }
}

[[noreturn]] void runServer(
    int ready, const QByteArray& mountPoint, const QByteArray& name, qint64 size, unsigned lifetimeSeconds)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Both ids are read before unshare(): in the new user namespace they have no mapping yet and
    // would read as the overflow id.
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        writeText(ready, "no user and mount namespace of its own");
        ::_exit(1);
    }
    char map[64];
    std::snprintf(map, sizeof map, "0 %u 1", unsigned(uid));
    // The kernel lets an unprivileged process write gid_map only after setgroups is denied, hence
    // the order. User 1000 writes "0 1000 1" and becomes id 0 inside, which the mounts below need.
    // The comma expression refills `map` only once the uid map is written.
    const bool mapped = writeFileOnce("/proc/self/setgroups", "deny")
        && writeFileOnce("/proc/self/uid_map", map)
        && (std::snprintf(map, sizeof map, "0 %u 1", unsigned(gid)),
            writeFileOnce("/proc/self/gid_map", map));
    if (!mapped || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        writeText(ready, "no private mount namespace");
        ::_exit(1);
    }
    const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fuse < 0) {
        writeText(ready, "no /dev/fuse");
        ::_exit(1);
    }
    char options[128];
    std::snprintf(options, sizeof options, "fd=%d,rootmode=40000,user_id=0,group_id=0", fuse);
    if (::mount("stuckfile", mountPoint.constData(), "fuse", MS_NOSUID | MS_NODEV, options) != 0) {
        writeText(ready, "FUSE cannot be mounted here");
        ::_exit(1);
    }
    // The parent reads until end of file, so the pipe is closed before serving; kept open, it
    // would hold the constructor for as long as the child lives.
    writeText(ready, "ok");
    ::close(ready);
    serve(fuse, name.constData(), std::uint64_t(size), lifetimeSeconds);
}

} // namespace

StuckFile::StuckFile(const QString& mountPoint, const QString& name, qint64 size, unsigned lifetimeSeconds)
{
    // Encoded before the fork: another thread may hold the allocator's lock at that moment, and
    // the child would then wait for it forever.
    const QByteArray point = QFile::encodeName(mountPoint);
    const QByteArray fileName = QFile::encodeName(name);
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) {
        m_whyNot = QStringLiteral("no pipe");
        return;
    }
    m_server = ::fork();
    if (m_server == 0) {
        ::close(ready[0]);
        runServer(ready[1], point, fileName, size, lifetimeSeconds);
    }
    ::close(ready[1]);
    QByteArray said;
    char buffer[128];
    // Ends when no write end is left open. After a failed fork that is at once, as the parent has
    // just closed its own.
    for (ssize_t n; (n = ::read(ready[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        said.append(buffer, n);
    }
    ::close(ready[0]);
    if (m_server < 0 || said != "ok") {
        m_whyNot = m_server < 0 ? QStringLiteral("no fork") : QString::fromUtf8(said);
        release();
        return;
    }
    // The file system answers once the kernel's first request is answered.
    const QString path = QStringLiteral("/proc/%1/root%2/%3").arg(m_server).arg(mountPoint, name);
    const QByteArray native = QFile::encodeName(path);
    const QDeadlineTimer deadline(5000);
    struct stat status { };
    while (::stat(native.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        if (deadline.hasExpired()) {
            m_whyNot = QStringLiteral("the FUSE file does not show through /proc/<pid>/root");
            release();
            return;
        }
        QThread::msleep(10);
    }
    // Set last, since isValid() rests on it: it turns true only after stat() has seen a regular
    // file.
    m_path = path;
}

StuckFile::~StuckFile()
{
    release();
}

// May be called again: m_server is -1 after the first call. The guard also matters for kill()
// itself, which takes 0 as the caller's process group and -1 as every process it may signal.
void StuckFile::release()
{
    if (m_server <= 0)
        return;
    ::kill(m_server, SIGKILL);
    // Reaps the child, so that no zombie stays and its pid is not signalled later; a signal only
    // restarts the wait.
    while (::waitpid(m_server, nullptr, 0) < 0 && errno == EINTR) { }
    m_server = -1;
}
