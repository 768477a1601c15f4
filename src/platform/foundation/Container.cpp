#include "platform/foundation/Container.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileSystem.h"

#include <QCoreApplication>
#include <QDir>

namespace foundation {

QString bundledApplicationDirectory()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" QUORVALE_SHARE_RELATIVE_TO_BIN "/")
        + QStringLiteral(QUORVALE_APP_DIR_NAME));
}

bool provisionContainer(const QString& home, const QString& bundledAppDir)
{
    QDir dir;
    if (!dir.mkpath(home))
        return false;
    dir.mkpath(stringByAppendingPathComponent(home, QStringLiteral("Documents")));

    if (firstApplicationDirectoryEntry(directoryContentsAtPath(home).value_or(QStringList())))
        return true;

    // Fill a staging directory first and rename it into place, so that an
    // interrupted first start never leaves a half-filled application directory that
    // the next start would take as the user's. The staging name holds no ".app".
    const QString staging = stringByAppendingPathComponent(home, QStringLiteral(".quorvale-provisioning"));
    if (!dir.mkpath(staging))
        return true;
    for (const QString& name : directoryContentsAtPath(bundledAppDir).value_or(QStringList())) {
        const QString target = stringByAppendingPathComponent(staging, name);
        if (!fileExistsAtPath(target))
            copyItemAtPath_toPath(stringByAppendingPathComponent(bundledAppDir, name), target);
    }
    dir.rename(staging, stringByAppendingPathComponent(home, QStringLiteral(QUORVALE_APP_DIR_NAME)));
    return true;
}

} // namespace foundation
