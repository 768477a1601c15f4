// `cmake --install` puts everything where a Linux desktop looks for it, and the
// desktop's own validators accept the launcher entry and the AppStream metadata.

#include "BuildTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The build tree: the nearest directory above the application directory that
// holds CMakeCache.txt; with it, the cmake that configured it.
struct BuildTree {
    QString directory;
    QString cmake;
};

BuildTree findBuildTree()
{
    QDir dir(buildAppDir());
    while (!dir.exists(QStringLiteral("CMakeCache.txt")))
        if (!dir.cdUp())
            return {};
    QFile cache(dir.filePath(QStringLiteral("CMakeCache.txt")));
    if (!cache.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QRegularExpression entry(
        QStringLiteral("^CMAKE_COMMAND:INTERNAL=(.*)$"), QRegularExpression::MultilineOption);
    const auto match = entry.match(QString::fromUtf8(cache.readAll()));
    return { dir.absolutePath(), match.hasMatch() ? match.captured(1).trimmed() : QStringLiteral("cmake") };
}

struct Outcome {
    int exitCode = -1;
    QString output;
};

Outcome runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(240000))
        return {};
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromUtf8(process.readAll()) };
}

// The value of a key in the [Desktop Entry] group of a .desktop file.
QString desktopEntry(const QString& path, const QString& key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1).trimmed();
    }
    return {};
}

class DesktopInstall : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        prefix_ = new QTemporaryDir;
        const BuildTree tree = findBuildTree();
        ASSERT_FALSE(tree.directory.isEmpty()) << "no build tree above " << buildAppDir().toStdString();
        const Outcome install
            = runTool(tree.cmake, { "--install", tree.directory, "--prefix", prefix_->path() });
        ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete prefix_;
        prefix_ = nullptr;
    }

    static QString installed(const QString& relative) { return QDir(prefix_->path()).filePath(relative); }

    static QTemporaryDir* prefix_;
};

QTemporaryDir* DesktopInstall::prefix_ = nullptr;

const QString desktopFile = QStringLiteral("share/applications/org.quorvale.Quorvale.desktop");
const QString metainfoFile = QStringLiteral("share/metainfo/org.quorvale.Quorvale.metainfo.xml");

TEST_F(DesktopInstall, PutsTheProgramItsSoundsAndItsDesktopFilesWhereADesktopFindsThem)
{
    const QFileInfo program(installed(QStringLiteral("bin/quorvale")));
    EXPECT_TRUE(program.isFile() && program.isExecutable());
    // The media controller's module, where the installed program looks for it.
    const QString module = QDir::cleanPath(
        installed(QStringLiteral("bin/") + QStringLiteral(QUORVALE_MEDIA_MODULE_RELATIVE_TO_BIN)));
    EXPECT_TRUE(QFileInfo(module).isFile()) << module.toStdString();

    const QDir appDir(installed(QStringLiteral("share/quorvale/Quorvale.app")));
    const QStringList sounds = appDir.entryList({ "*.wav", "*.mp3" }, QDir::Files);
    EXPECT_EQ(sounds.size(), 13) << sounds.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(appDir.exists(QStringLiteral("pref.db")));

    // The launcher starts the installed program and shows the installed icon.
    ASSERT_TRUE(QFileInfo::exists(installed(desktopFile)));
    EXPECT_EQ(desktopEntry(installed(desktopFile), QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0),
        program.fileName());
    const QString icon = desktopEntry(installed(desktopFile), QStringLiteral("Icon"));
    const QString iconFile = installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(icon));
    EXPECT_TRUE(QSvgRenderer(iconFile).isValid()) << iconFile.toStdString();

    // The software centre's entry names the launcher it belongs to.
    QFile metainfo(installed(metainfoFile));
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(metainfo.readAll().contains(
        "<launchable type=\"desktop-id\">org.quorvale.Quorvale.desktop</launchable>"));

    // The manual page describes every launch option and the files.
    QFile manual(installed(QStringLiteral("share/man/man1/quorvale.1")));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(manual.readAll());
    for (const char* mention : { "\\-\\-home", "\\-\\-capture", "\\-\\-verbose", "\\-\\-help",
             "\\-\\-version", "_settings.db", "Quorvale.app", "XDG_DATA_HOME" })
        EXPECT_TRUE(page.contains(QString::fromUtf8(mention)))
            << "the manual page does not mention " << mention;
}

TEST_F(DesktopInstall, PassesTheDesktopsOwnValidators)
{
    const Outcome desktop = runTool(QStringLiteral("desktop-file-validate"), { installed(desktopFile) });
    EXPECT_EQ(desktop.exitCode, 0) << desktop.output.toStdString();
    EXPECT_TRUE(desktop.output.trimmed().isEmpty()) << desktop.output.toStdString();

    const Outcome appstream
        = runTool(QStringLiteral("appstreamcli"), { "validate", "--no-net", installed(metainfoFile) });
    EXPECT_EQ(appstream.exitCode, 0) << appstream.output.toStdString();

    // groff reads the manual page without a warning.
    const Outcome manual = runTool(QStringLiteral("groff"),
        { "-man", "-Tutf8", "-ww", "-z", installed(QStringLiteral("share/man/man1/quorvale.1")) });
    EXPECT_EQ(manual.exitCode, 0) << manual.output.toStdString();
    EXPECT_TRUE(manual.output.trimmed().isEmpty()) << manual.output.toStdString();
}

} // namespace
