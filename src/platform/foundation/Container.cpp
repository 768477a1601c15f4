#include "platform/foundation/Container.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace foundation {

QString bundledApplicationDirectory()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
        + QStringLiteral("/" QUORVALE_SHARE_RELATIVE_TO_BIN "/") + QStringLiteral(QUORVALE_APP_DIR_NAME));
}

namespace {

// Removes a staging directory and all it holds; a link or file of that name is
// removed itself, never followed.
void removeStaging(const QString& staging)
{
    const QFileInfo info(staging);
    if (info.isDir() && !info.isSymLink())
        QDir(staging).removeRecursively();
    else
        removeFileAtPath(staging);
}

// Copies every regular file of the bundle into the staging directory; answers
// whether every copy is complete.
bool copyBundle(const QString& bundledAppDir, const QString& staging)
{
    const std::optional<QStringList> names = directoryContentsAtPath(bundledAppDir);
    if (!names)
        return false;
    for (const QString& name : *names) {
        const QString source = stringByAppendingPathComponent(bundledAppDir, name);
        if (isRegularFileAtPath(source)
            && !copyItemAtPath_toPath(source, stringByAppendingPathComponent(staging, name)))
            return false;
    }
    return true;
}

} // namespace

bool provisionContainer(const QString& home, const QString& bundledAppDir)
{
    QDir dir;
    if (!dir.mkpath(home))
        return false;
    dir.mkpath(stringByAppendingPathComponent(home, QStringLiteral("Documents")));

    if (firstApplicationDirectoryEntry(directoryContentsAtPath(home).value_or(QStringList())))
        return true;

    // The application directory appears whole or not at all: the bundle is copied
    // into a staging directory (each file under a temporary name until complete),
    // which takes the application directory's name only when every copy succeeded.
    // A staging directory found here is what a start that was killed or failed
    // halfway left behind, never the user's: it is made again from the start. The
    // staging name holds no ".app", so it is never taken for the application
    // directory. A failed copy leaves no application directory, and the next start
    // tries again.
    const QString staging = stringByAppendingPathComponent(home, QStringLiteral(".quorvale-provisioning"));
    removeStaging(staging);
    if (!dir.mkdir(staging))
        return true;
    if (!copyBundle(bundledAppDir, staging)
        || !moveItemAtPath_toFreePath(
            staging, stringByAppendingPathComponent(home, QStringLiteral(QUORVALE_APP_DIR_NAME))))
        removeStaging(staging);
    return true;
}

} // namespace foundation
