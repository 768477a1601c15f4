/*
 * Sorts dropped URLs into sounds and refusals, and copies sounds into a directory without
 * replacing what is there. SoundImport::start runs one thread per drop, which calls
 * copySoundIntoDirectory for each source in turn: a temporary file is written, a free name picked
 * and the copy renamed to it. The result returns as a queued call on the thread the SoundImport
 * lives in. start must be called on that thread too, since m_copies has no lock.
 */
#include "platform/ui/DroppedSounds.h"

#include "platform/foundation/Diagnostic.h"
#include "platform/foundation/FileSystem.h"

#include <QMetaObject>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ui {

namespace {

QString extensionOf(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}

bool isSoundExtension(const QString& extension)
{
    return extension.compare(QLatin1String("wav"), Qt::CaseInsensitive) == 0
        || extension.compare(QLatin1String("mp3"), Qt::CaseInsensitive) == 0;
}

// The path's bytes, percent-decoded, exactly as the file manager named the file;
// a name that is not valid UTF-8 still opens.
QByteArray localPathBytes(const QUrl& url)
{
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

QByteArray fileNameOfPath(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? path : path.mid(slash + 1);
}

QByteArray join(const QString& directory, const QString& name)
{
    return foundation::fileNameBytes(foundation::stringByAppendingPathComponent(directory, name));
}

bool entryExists(const QByteArray& path)
{
    // lstat looks at the entry itself, so that a link whose target is gone still counts as a taken
    // name.
    struct stat status { };
    return ::lstat(path.constData(), &status) == 0;
}

bool writeAll(int fd, const char* data, size_t size)
{
    // write may take fewer bytes than it is offered; the rest is then offered again from where it
    // stopped.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

bool copyContents(int in, int out)
{
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!writeAll(out, buffer.data(), size_t(n)))
            return false;
    }
}

// Renames the finished copy to the name, unless an entry has that name already.
// 0 when done, EEXIST when the name is taken, another errno on failure.
int renameWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without a no-replace rename: a hard link is just as exclusive.
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    ::unlink(from.constData());
    return 0;
}

} // namespace

DroppedFiles sortDroppedUrls(const QList<QUrl>& urls)
{
    DroppedFiles files;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) {
            files.refused.append(url.fileName().isEmpty() ? url.toDisplayString() : url.fileName());
            continue;
        }
        const QByteArray path = localPathBytes(url);
        const QString name = foundation::fileNameFromBytes(fileNameOfPath(path));
        // stat follows links, so a link to a regular file passes, judged by the link's own name
        // and not by its target's.
        struct stat status { };
        if (::stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode)
            || !isSoundExtension(extensionOf(name))) {
            files.refused.append(name);
            continue;
        }
        files.sounds.append(path);
    }
    return files;
}

// "Heavy.Rain.wav" has the base "Heavy.Rain" and becomes "Heavy Rain.wav"; ".wav" has an empty
// base and becomes "Sound.wav". The extension keeps its letter case.
QString keptSoundName(const QString& fileName)
{
    const QString extension = extensionOf(fileName);
    QString base = fileName.left(fileName.size() - extension.size() - 1);
    base.replace(u'.', u' ');
    base = base.trimmed();
    if (base.isEmpty())
        base = QStringLiteral("Sound");
    return base + u'.' + extension;
}

// Reserves nothing: the name is free only at the moment of asking, so the caller must still create
// the entry exclusively and ask again if it was taken.
QString freeSoundName(const QString& directory, const QString& name)
{
    if (!entryExists(join(directory, name)))
        return name;
    const QString extension = extensionOf(name);
    const QString base = name.left(name.size() - extension.size() - 1);
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 %2.%3").arg(base).arg(n).arg(extension);
        if (!entryExists(join(directory, candidate)))
            return candidate;
    }
}

std::optional<QString> copySoundIntoDirectory(const QByteArray& source, const QString& directory)
{
    const int in = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return std::nullopt;
    struct stat status { };
    // Checked again on the open descriptor, as the path may name something else since the drop was
    // sorted.
    if (::fstat(in, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(in);
        return std::nullopt;
    }
    QByteArray temporary = join(directory, QStringLiteral(".quorvale-XXXXXX.part"));
    // Fills in the X's within temporary itself, so the later rename and unlink use the real name;
    // 5 is the length of ".part". The file lies in the target directory because a rename cannot
    // cross file systems.
    const int out = ::mkostemps(temporary.data(), 5, O_CLOEXEC);
    if (out < 0) {
        ::close(in);
        return std::nullopt;
    }
    // mkostemps gives access to the owner alone, hence the wider mode. fsync brings out write
    // errors before the copy gets its final name.
    const bool written = copyContents(in, out) && ::fchmod(out, 0644) == 0 && ::fsync(out) == 0;
    ::close(in);
    // close stands first so that the descriptor is closed even after a failed copy; it can also
    // report a late write error.
    if (::close(out) != 0 || !written) {
        ::unlink(temporary.constData());
        return std::nullopt;
    }
    const QString kept = keptSoundName(foundation::fileNameFromBytes(fileNameOfPath(source)));
    // Another drop may take the free name first: then the next one is tried.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString name = freeSoundName(directory, kept);
        const int error = renameWithoutReplacing(temporary, join(directory, name));
        if (error == 0)
            return name;
        if (error != EEXIST)
            break;
    }
    ::unlink(temporary.constData());
    return std::nullopt;
}

SoundImport::SoundImport(QObject* parent)
    : QObject(parent)
{
}

SoundImport::~SoundImport()
{
    // An answer posted meanwhile is dropped with this object.
    for (Copy& copy : m_copies)
        copy.thread.join();
}

void SoundImport::start(const QList<QByteArray>& sources, const QString& directory, Finished finished)
{
    joinFinished();
    // The thread keeps this reference; a std::list leaves it valid while other drops add and erase
    // their entries.
    Copy& copy = m_copies.emplace_back();
    copy.thread = std::thread([this, &copy, sources, directory, finished = std::move(finished)]() {
        QStringList copied;
        QList<QByteArray> failed;
        for (const QByteArray& source : sources) {
            if (const std::optional<QString> name = copySoundIntoDirectory(source, directory))
                copied.append(*name);
            else
                failed.append(source);
        }
        QMetaObject::invokeMethod(
            this,
            [&copy, copied, failed, finished]() {
                // Set before finished runs: if the callback starts another drop, joinFinished
                // erases this entry, and nothing after the callback uses it.
                copy.done = true;
                for (const QByteArray& source : failed)
                    foundation::diagnostic()
                        << "dropped file not copied:" << foundation::fileNameFromBytes(source);
                finished(copied);
            },
            Qt::QueuedConnection);
    });
}

void SoundImport::joinFinished()
{
    // done is set by the call a thread posts as its last act, so the join hardly waits. It must
    // come before the erasure: destroying a joinable std::thread ends the program.
    for (auto it = m_copies.begin(); it != m_copies.end();) {
        if (it->done) {
            it->thread.join();
            it = m_copies.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace ui
