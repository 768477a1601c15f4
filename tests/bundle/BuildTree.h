#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

// Where the build tree's application directory is: QUORVALE_BUILD_APP_DIR when
// the test runner sets it, otherwise found from the test program the way the
// program finds it, since both sit in the build tree's bin/.
inline QString buildAppDir()
{
    const QString fromEnvironment = qEnvironmentVariable("QUORVALE_BUILD_APP_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QDir bin(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(
        bin.filePath(QStringLiteral(QUORVALE_SHARE_RELATIVE_TO_BIN "/" QUORVALE_APP_DIR_NAME)));
}
