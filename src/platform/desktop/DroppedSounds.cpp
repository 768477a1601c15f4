#include "platform/desktop/DroppedSounds.h"

#include "platform/foundation/FileSystem.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {

namespace {

const QString temporaryPrefix = QStringLiteral(".quorvale-");
const QString temporarySuffix = QStringLiteral(".part");

QString extensionOf(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot + 1);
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

QString join(const QString& directory, const QString& name)
{
    return foundation::stringByAppendingPathComponent(directory, name);
}

qsizetype nameBytes(const QString& name)
{
    return foundation::fileNameBytes(name).size();
}

// The longest name the directory's file system takes, in bytes.
qsizetype nameLimitOf(const QString& directory)
{
    const long limit = ::pathconf(foundation::fileNameBytes(directory).constData(), _PC_NAME_MAX);
    return limit > 0 ? qsizetype(limit) : qsizetype(NAME_MAX);
}

} // namespace

QStringList droppedSoundExtensions()
{
    // The kinds the catalogue lists, downloaded sounds' own (Ogg Vorbis, Opus,
    // FLAC) after WAV and MP3.
    return { QStringLiteral("wav"), QStringLiteral("mp3"), QStringLiteral("ogg"), QStringLiteral("opus"),
        QStringLiteral("flac") };
}

bool hasDroppedSoundExtension(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot >= 0 && droppedSoundExtensions().contains(fileName.mid(dot + 1), Qt::CaseInsensitive);
}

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
        if (!hasDroppedSoundExtension(name)
            || !foundation::isRegularFileAtPath(foundation::fileNameFromBytes(path))) {
            files.refused.append(name);
            continue;
        }
        files.sounds.append(path);
    }
    return files;
}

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

QString nameWithinLimit(
    const QString& stem, const QString& suffix, const QString& extension, qsizetype limitBytes)
{
    const QString end = suffix + u'.' + extension;
    if (nameBytes(stem) + nameBytes(end) <= limitBytes)
        return stem + end;
    const qsizetype room = limitBytes - nameBytes(end);
    // The longest run of whole characters from the stem's start that fits.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, stem);
    qsizetype kept = 0;
    for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary()) {
        if (nameBytes(stem.left(at)) > room)
            break;
        kept = at;
    }
    return stem.left(kept).trimmed() + end;
}

QString freeSoundName(const QString& directory, const QString& name)
{
    const qsizetype limit = nameLimitOf(directory);
    const QString extension = extensionOf(name);
    const QString stem = name.left(name.size() - extension.size() - 1);
    for (int n = 1;; ++n) {
        const QString candidate
            = nameWithinLimit(stem, n == 1 ? QString() : QStringLiteral(" %1").arg(n), extension, limit);
        if (!foundation::fileExistsAtPath(join(directory, candidate)))
            return candidate;
    }
}

std::optional<QString> copySoundIntoDirectory(
    const QByteArray& source, const QString& directory, const std::atomic<bool>* cancelled)
{
    // Opened without waiting: a FIFO that took the file's place since the drop would
    // hold the open until a writer came. What is read is decided by what was opened.
    const int in = ::open(source.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (in < 0)
        return std::nullopt;
    struct stat status { };
    // A file that says it is empty holds no sound, whatever it may give when read:
    // the choice made here is not to read it at all.
    if (::fstat(in, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0
        || ::fcntl(in, F_SETFL, ::fcntl(in, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(in);
        return std::nullopt;
    }
    QByteArray temporary = foundation::fileNameBytes(
        join(directory, temporaryPrefix + QStringLiteral("XXXXXX") + temporarySuffix));
    const int out = ::mkostemps(temporary.data(), int(temporarySuffix.size()), O_CLOEXEC);
    if (out < 0) {
        ::close(in);
        return std::nullopt;
    }
    const auto goOn = [cancelled]() { return !cancelled || !cancelled->load(); };
    const bool written = foundation::copyFileContents(in, out, status.st_size, goOn)
        && ::fchmod(out, 0644) == 0 && ::fsync(out) == 0;
    ::close(in);
    const QString temporaryPath = foundation::fileNameFromBytes(temporary);
    if (::close(out) != 0 || !written || !goOn()) {
        foundation::removeFileAtPath(temporaryPath);
        return std::nullopt;
    }
    // The name is free when looked for; should another take it first (a user
    // saving a file of that name at that moment), the copy fails and says so.
    const QString name
        = freeSoundName(directory, keptSoundName(foundation::fileNameFromBytes(fileNameOfPath(source))));
    if (!foundation::placeFileAtFreePath(temporaryPath, join(directory, name)))
        return std::nullopt;
    return name;
}

int removeInterruptedCopies(const QString& directory)
{
    // What mkostemps puts in place of XXXXXX: six letters or digits.
    static const QRegularExpression copyName(
        QStringLiteral("^%1[A-Za-z0-9]{6}%2$")
            .arg(QRegularExpression::escape(temporaryPrefix), QRegularExpression::escape(temporarySuffix)));
    int removed = 0;
    for (const QString& name : foundation::directoryContentsAtPath(directory).value_or(QStringList())) {
        const QString path = join(directory, name);
        struct stat status { };
        if (copyName.match(name).hasMatch()
            && ::lstat(foundation::fileNameBytes(path).constData(), &status) == 0 && S_ISREG(status.st_mode)
            && foundation::removeFileAtPath(path))
            ++removed;
    }
    return removed;
}

} // namespace desktop
