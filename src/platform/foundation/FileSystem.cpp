#include "platform/foundation/FileSystem.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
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

std::optional<QString>& homeOverride()
{
    static std::optional<QString> path;
    return path;
}

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

} // namespace

QString NSHomeDirectory()
{
    return homeOverride().value_or(defaultHomeDirectory());
}

void setHomeDirectory(const QString& path)
{
    homeOverride() = QDir::cleanPath(QDir(path).absolutePath());
}

QStringList NSSearchPathForDirectoriesInDomains_documents()
{
    QString documents = stringByAppendingPathComponent(NSHomeDirectory(), QStringLiteral("Documents"));
    if (documents.startsWith(u'~'))
        documents = QDir::homePath() + documents.mid(1);
    return {documents};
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
    struct stat info {};
    return !path.isEmpty() && ::lstat(nativePath(path).constData(), &info) == 0;
}

bool isRegularFileAtPath(const QString& path)
{
    struct stat info {};
    return !path.isEmpty() && ::stat(nativePath(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

bool copyItemAtPath_toPath(const QString& source, const QString& destination)
{
    const int in = ::open(nativePath(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat info {};
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(in);
        return false;
    }
    const QByteArray target = nativePath(destination);
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        for (ssize_t written = 0; written < n;) {
            const ssize_t w = ::write(out, buffer + written, static_cast<size_t>(n - written));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                ok = false;
                break;
            }
            written += w;
        }
        if (!ok)
            break;
    }
    if (::close(out) != 0)
        ok = false;
    ::close(in);
    if (!ok)
        ::unlink(target.constData());
    return ok;
}

bool removeEmptyFileAtPath(const QString& path)
{
    const QByteArray native = nativePath(path);
    struct stat info {};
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
        if ((name[0] == '.' && name[1] == '\0') || (name[0] == '.' && name[1] == '.' && name[2] == '\0'))
            continue;
        names.append(QFile::decodeName(name));
    }
    ::closedir(directory);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

} // namespace foundation
