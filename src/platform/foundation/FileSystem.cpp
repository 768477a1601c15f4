/*
 * Wraps POSIX file calls so that names survive the trip through QString and new files appear whole
 * under their final name. Paths become bytes just before a system call, and names read from the
 * system come back through the inverse function. A copy runs in a fixed order: a temporary file
 * beside the destination is made, filled, flushed and closed, and only then given its name. The
 * home directory override is process-wide and has no lock, so it must be set before other threads
 * read it.
 */
#include "platform/foundation/FileSystem.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace foundation {

namespace {

QString defaultHomeDirectory()
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // Only an absolute XDG_DATA_HOME counts, as the XDG base directory rules say.
    if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return dataHome + QStringLiteral("/quorvale");
}

// Empty means that the default applies; being local to the function, the value exists from its
// first use, whatever the order of static initialisation.
std::optional<QString>& homeOverride()
{
    static std::optional<QString> path;
    return path;
}

QByteArray nativePath(const QString& path)
{
    return fileNameBytes(path);
}

// The length of the valid UTF-8 sequence at bytes[i], or 0 if none starts there
// (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, or
// a sequence cut short).
int validSequenceAt(const QByteArray& bytes, qsizetype i, char32_t& codePoint)
{
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        // C0 and C1 could start only overlong forms, F5 and above would pass U+10FFFF, and 80 to
        // BF are continuation bytes, so the lead alone rules them out.
        return 0;
    }
    // Checked before the loop, which would otherwise read past the end of a name cut short.
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: in C3 A9 the lead gives 3, and 3 << 6 | 0x29 is
        // 0xE9.
        value = (value << 6) | (next & 0x3F);
    }
    // Well-formed bytes can still be invalid: E0 80 AF gives 0x2F, below the smallest three-byte
    // value 0x800, and ED A0 80 gives the surrogate 0xD800.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    codePoint = value;
    return length;
}

} // namespace

QString fileNameFromBytes(const QByteArray& bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t codePoint = 0;
        if (const int length = validSequenceAt(bytes, i, codePoint)) {
            name.append(QString::fromUcs4(&codePoint, 1));
            i += length;
        } else {
            // Bytes below 0x80 always decode, so the result lies in U+DC80 to U+DCFF, the range
            // fileNameBytes turns back. Only one byte is used up, so decoding resumes right after
            // it.
            name.append(QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[i]))));
            ++i;
        }
    }
    return name;
}

QByteArray fileNameBytes(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        const bool pair = QChar::isHighSurrogate(unit) && i + 1 < name.size() && name[i + 1].isLowSurrogate();
        if (unit >= 0xDC80 && unit <= 0xDCFF) {
            bytes.append(char(unit - 0xDC00)); // a byte that was not UTF-8
        } else if (QChar::isSurrogate(unit) && !pair) {
            bytes.append("\xEF\xBF\xBD"); // no name read from a directory holds one
        } else {
            bytes.append(QString(name.constData() + i, pair ? 2 : 1).toUtf8());
            // Skips the low half, already encoded with the high one; if it lay in DC80 to DCFF,
            // the next pass would take it for a stray byte.
            i += pair ? 1 : 0;
        }
    }
    return bytes;
}

QString NSHomeDirectory()
{
    return homeOverride().value_or(defaultHomeDirectory());
}

void setHomeDirectory(const QString& path)
{
    // Made absolute now, so that a later change of the working directory does not move the home.
    homeOverride() = QDir::cleanPath(QDir(path).absolutePath());
}

QStringList NSSearchPathForDirectoriesInDomains_documents()
{
    QString documents = stringByAppendingPathComponent(NSHomeDirectory(), QStringLiteral("Documents"));
    if (documents.startsWith(u'~'))
        documents = QDir::homePath() + documents.mid(1);
    return { documents };
}

QString stringByAppendingPathComponent(const QString& directory, const QString& component)
{
    if (directory.isEmpty())
        return component;
    if (directory.endsWith(u'/'))
        return directory + component;
    return directory + u'/' + component;
}

bool fileExistsAtPath(const QString& path)
{
    struct stat info { };
    // lstat does not follow links, so a dangling link counts as existing and its name as taken.
    return !path.isEmpty() && ::lstat(nativePath(path).constData(), &info) == 0;
}

bool isRegularFileAtPath(const QString& path)
{
    struct stat info { };
    return !path.isEmpty() && ::stat(nativePath(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

namespace {

// Writes all of a buffer, through interruptions.
bool writeAll(int fd, const char* data, size_t size)
{
    // A write may take only part of the buffer; the loop goes on after the last byte taken.
    for (size_t written = 0; written < size;) {
        const ssize_t w = ::write(fd, data + written, size - written);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        written += static_cast<size_t>(w);
    }
    return true;
}

} // namespace

bool copyFileContents(int in, int out, std::optional<qint64> size, const std::function<bool()>& goOn)
{
    char buffer[65536];
    // Without a size, left never falls, so only the end of the file, a refusal by goOn or an error
    // ends the loop. With a size of 100000, a full first read of 65536 leaves 34464 for the next.
    for (qint64 left = size.value_or(qint64(sizeof buffer)); left > 0;) {
        if (goOn && !goOn())
            return false;
        const ssize_t n = ::read(in, buffer, size_t(std::min<qint64>(left, qint64(sizeof buffer))));
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 && !size)
            return true;
        // Zero bytes here means that the source ended before the promised size, which is a
        // failure.
        if (n <= 0 || !writeAll(out, buffer, static_cast<size_t>(n)))
            return false;
        if (size)
            left -= n;
    }
    return true;
}

bool copyItemAtPath_toPath(const QString& source, const QString& destination)
{
    const int in = ::open(nativePath(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat info { };
    // fstat asks about the file already open, so a change at the path cannot alter the answer. The
    // test of the destination only saves a useless copy; the placing step at the end is what
    // refuses to replace a file.
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode) || fileExistsAtPath(destination)) {
        ::close(in);
        return false;
    }
    const OptionalText temporary = makeTemporaryFileBeside(destination);
    // mkostemp creates the file readable by its owner alone, hence the change to mode 0644 before
    // it is placed.
    const int out = temporary ? ::open(nativePath(*temporary).constData(), O_WRONLY | O_CLOEXEC) : -1;
    if (out < 0) {
        ::close(in);
        if (temporary)
            removeFileAtPath(*temporary);
        return false;
    }
    // The copy reaches the disk before it takes its name, so a power cut never
    // leaves a named file without its bytes.
    bool ok = copyFileContents(in, out, std::nullopt) && ::fchmod(out, 0644) == 0 && ::fdatasync(out) == 0;
    // Some file systems report a failed write only on close, so its result counts too.
    if (::close(out) != 0)
        ok = false;
    ::close(in);
    if (!ok) {
        removeFileAtPath(*temporary);
        return false;
    }
    return placeFileAtFreePath(*temporary, destination);
}

OptionalText makeTemporaryFileBeside(const QString& path)
{
    // For "a/b.txt" the pattern is "a/.b.txt.XXXXXX". Without a slash lastIndexOf gives -1, so the
    // directory part is empty and the whole path is the name. Staying in the same directory keeps
    // the file on one file system, which link and rename need.
    const qsizetype slash = path.lastIndexOf(u'/');
    QByteArray pattern = nativePath(path.left(slash + 1) + u'.' + path.mid(slash + 1)) + ".XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    ::close(fd);
    // mkostemp has written the chosen characters into pattern; the empty file stays behind to hold
    // the name.
    return fileNameFromBytes(pattern);
}

int removeTemporaryFilesBeside(const QString& path)
{
    struct stat placed { };
    if (path.isEmpty() || ::lstat(nativePath(path).constData(), &placed) != 0 || !S_ISREG(placed.st_mode))
        return 0;
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString directory = path.left(slash + 1);
    // mkostemp puts six letters or digits in place of XXXXXX.
    const QRegularExpression temporary(QStringLiteral("^\\.%1\\.[A-Za-z0-9]{6}(-journal|-wal|-shm)?$")
                                           .arg(QRegularExpression::escape(path.mid(slash + 1))));
    int removed = 0;
    // The listing is complete before the first unlink, so removing entries cannot disturb it.
    for (const QString& name : directoryContentsAtPath(directory.isEmpty() ? QStringLiteral(".") : directory)
                                   .value_or(QStringList())) {
        struct stat info { };
        const QByteArray entry = nativePath(directory + name);
        if (temporary.match(name).hasMatch() && ::lstat(entry.constData(), &info) == 0
            && S_ISREG(info.st_mode) && ::unlink(entry.constData()) == 0)
            ++removed;
    }
    return removed;
}

bool placeFileAtFreePath(const QString& temporary, const QString& destination)
{
    const QByteArray from = nativePath(temporary);
    const QByteArray to = nativePath(destination);
    // link fails when anything has the destination's name, even a dangling link, so checking and
    // placing are one step.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return true;
    }
    // Read before another call can change errno. These codes lead to the rename; any other, such
    // as EEXIST, leads straight to removing the temporary file.
    const bool noLinks = errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK;
    if (noLinks && ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    ::unlink(from.constData());
    return false;
}

bool moveItemAtPath_toFreePath(const QString& source, const QString& destination)
{
    return ::renameat2(AT_FDCWD, nativePath(source).constData(), AT_FDCWD,
               nativePath(destination).constData(), RENAME_NOREPLACE)
        == 0;
}

bool removeFileAtPath(const QString& path)
{
    return !path.isEmpty() && ::unlink(nativePath(path).constData()) == 0;
}

bool moveAsideUnlessRegularFile(const QString& path)
{
    const QByteArray native = nativePath(path);
    struct stat info { };
    if (path.isEmpty() || ::lstat(native.constData(), &info) != 0 || S_ISREG(info.st_mode))
        return false;
    // The rename itself finds out whether a name is free, so no other process can take it between
    // a test and the move. The suffixes run from none through "-2" to "-100".
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QByteArray aside
            = native + ".moved-aside" + (attempt == 1 ? QByteArray() : '-' + QByteArray::number(attempt));
        if (::renameat2(AT_FDCWD, native.constData(), AT_FDCWD, aside.constData(), RENAME_NOREPLACE) == 0)
            return true;
        // Only a taken name is worth another try with the next suffix.
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool removeEmptyFileAtPath(const QString& path)
{
    const QByteArray native = nativePath(path);
    struct stat info { };
    if (::lstat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != 0)
        return false;
    return ::unlink(native.constData()) == 0;
}

std::optional<QStringList> directoryContentsAtPath(const QString& path)
{
    DIR* directory = ::opendir(nativePath(path).constData());
    if (!directory)
        return std::nullopt;
    QStringList names;
    while (const dirent* entry = ::readdir(directory)) {
        const char* name = entry->d_name;
        // Tests the whole name, so that hidden entries such as ".app" or "..x" are still listed.
        if ((name[0] == '.' && name[1] == '\0') || (name[0] == '.' && name[1] == '.' && name[2] == '\0'))
            continue;
        names.append(fileNameFromBytes(QByteArray(name)));
    }
    ::closedir(directory);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        // Names that differ only in case are ordered by exact comparison, "A" before "a", so the
        // result does not depend on the order readdir gives.
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

} // namespace foundation
