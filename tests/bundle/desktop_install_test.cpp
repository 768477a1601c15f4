// `cmake --install` puts everything where a Linux desktop looks for it, the
// desktop's own validators accept the launcher entry and the AppStream metadata,
// the software centre's entry has what stores ask for, and both speak every
// language the program ships.

#include "BuildTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// The build tree: the nearest directory above the application directory that
// holds CMakeCache.txt; with it, the cmake that configured it and the source tree.
struct BuildTree {
    QString directory;
    QString cmake;
    QString source;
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
    const QString text = QString::fromUtf8(cache.readAll());
    const auto value = [&text](const char* key) {
        const QRegularExpression entry(
            QStringLiteral("^%1:[A-Z]+=(.*)$").arg(QLatin1String(key)), QRegularExpression::MultilineOption);
        const auto match = entry.match(text);
        return match.hasMatch() ? match.captured(1).trimmed() : QString();
    };
    const QString cmake = value("CMAKE_COMMAND");
    return { dir.absolutePath(), cmake.isEmpty() ? QStringLiteral("cmake") : cmake,
        value("CMAKE_HOME_DIRECTORY") };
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

// What the software centre's entry holds, as far as the tests look at it.
struct Metainfo {
    struct Screenshot {
        bool isDefault = false;
        QString caption;
        QString url;
        QSize size;
    };
    // Per text element of the component (summary, description paragraphs and
    // items, captions, keywords): how many there are in each language ("" is
    // English, the source).
    QMap<QString, QMap<QString, int>> texts;
    QString homepage;
    QList<Screenshot> screenshots;
    QMap<QString, QString> brandColours; // by colour scheme
    int releases = 0;
    int releasesWithNotes = 0;
    QString qtCatalogue;
    QString contentRating;
};

Metainfo readMetainfo(const QString& path)
{
    Metainfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return info;
    QXmlStreamReader xml(&file);
    bool inReleases = false;
    bool releaseHasNotes = false;
    const QSet<QString> translatable { "summary", "p", "li", "caption", "keyword" };
    while (!xml.atEnd()) {
        xml.readNext();
        const QString name = xml.name().toString();
        if (xml.isEndElement() && name == QLatin1String("release")) {
            info.releasesWithNotes += releaseHasNotes ? 1 : 0;
        } else if (xml.isEndElement() && name == QLatin1String("releases")) {
            inReleases = false;
        }
        if (!xml.isStartElement())
            continue;
        const auto attributes = xml.attributes();
        const QString lang = attributes.value(QLatin1String("xml:lang")).toString();
        if (name == QLatin1String("releases")) {
            inReleases = true;
        } else if (inReleases) {
            if (name == QLatin1String("release")) {
                ++info.releases;
                releaseHasNotes = false;
            } else if (name == QLatin1String("p") || name == QLatin1String("li")) {
                const bool written = !xml.readElementText().trimmed().isEmpty();
                releaseHasNotes = releaseHasNotes || written;
                // A release's notes are translated like the description above them,
                // so software centres show them whole in every language.
                if (written)
                    ++info.texts[QStringLiteral("release ") + name][lang];
            }
        } else if (name == QLatin1String("screenshot")) {
            info.screenshots.append(
                { attributes.value(QLatin1String("type")) == QLatin1String("default"), {}, {}, {} });
        } else if (translatable.contains(name)) {
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            if (!text.isEmpty())
                ++info.texts[name][lang];
            if (name == QLatin1String("caption") && lang.isEmpty() && !info.screenshots.isEmpty())
                info.screenshots.last().caption = text;
        } else if (name == QLatin1String("image") && !info.screenshots.isEmpty()) {
            info.screenshots.last().size = QSize(attributes.value(QLatin1String("width")).toInt(),
                attributes.value(QLatin1String("height")).toInt());
            info.screenshots.last().url = xml.readElementText().trimmed();
        } else if (name == QLatin1String("url")
            && attributes.value(QLatin1String("type")) == QLatin1String("homepage")) {
            info.homepage = xml.readElementText().trimmed();
        } else if (name == QLatin1String("color")
            && attributes.value(QLatin1String("type")) == QLatin1String("primary")) {
            const QString scheme = attributes.value(QLatin1String("scheme_preference")).toString();
            info.brandColours[scheme] = xml.readElementText().trimmed();
        } else if (name == QLatin1String("translation")
            && attributes.value(QLatin1String("type")) == QLatin1String("qt")) {
            info.qtCatalogue = xml.readElementText().trimmed();
        } else if (name == QLatin1String("content_rating")) {
            info.contentRating = attributes.value(QLatin1String("type")).toString();
        }
    }
    if (xml.hasError())
        info.texts.clear();
    return info;
}

// The languages the launcher entry and the software centre's entry speak: the
// ten they were written in, and every language the program has a Qt Linguist
// catalogue for (translations/quorvale_<language>.ts), so that a language added
// to the program and not to them is caught.
QStringList shippedLanguages(const QString& sourceTree)
{
    QStringList languages { "de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "ja", "zh_CN" };
    const QDir translations(QDir(sourceTree).filePath(QStringLiteral("translations")));
    for (const QString& catalogue : translations.entryList({ "quorvale_*.ts" }, QDir::Files)) {
        const QString language = catalogue.mid(9, catalogue.size() - 9 - 3);
        if (!languages.contains(language))
            languages.append(language);
    }
    return languages;
}

class DesktopInstall : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        prefix_ = new QTemporaryDir;
        const BuildTree tree = findBuildTree();
        ASSERT_FALSE(tree.directory.isEmpty()) << "no build tree above " << buildAppDir().toStdString();
        sourceTree_ = tree.source;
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
    static QString sourceTree_;
};

QTemporaryDir* DesktopInstall::prefix_ = nullptr;
QString DesktopInstall::sourceTree_;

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

    // Pedantic, as software centres' own checks are: no error and no warning (its
    // pedantic notes, such as the capitals of the reverse-domain id, may stay).
    const Outcome appstream = runTool(
        QStringLiteral("appstreamcli"), { "validate", "--pedantic", "--no-net", installed(metainfoFile) });
    EXPECT_EQ(appstream.exitCode, 0) << appstream.output.toStdString();
    EXPECT_FALSE(appstream.output.contains(
        QRegularExpression(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption)))
        << appstream.output.toStdString();

    // groff reads the manual page without a warning.
    const Outcome manual = runTool(QStringLiteral("groff"),
        { "-man", "-Tutf8", "-ww", "-z", installed(QStringLiteral("share/man/man1/quorvale.1")) });
    EXPECT_EQ(manual.exitCode, 0) << manual.output.toStdString();
    EXPECT_TRUE(manual.output.trimmed().isEmpty()) << manual.output.toStdString();
}

TEST_F(DesktopInstall, OffersWhatSoftwareCentresAskFor)
{
    const Metainfo info = readMetainfo(installed(metainfoFile));
    EXPECT_TRUE(info.homepage.startsWith(QLatin1String("https://"))) << info.homepage.toStdString();

    // Photographs of the real program, light and dark, one of them the default;
    // each is the one in docs/screenshots, of the size stated, no smaller than
    // the 624x351 that software centres show, and published under the home page.
    ASSERT_GE(info.screenshots.size(), 2);
    int defaults = 0;
    bool light = false;
    bool dark = false;
    for (const Metainfo::Screenshot& shot : info.screenshots) {
        defaults += shot.isDefault ? 1 : 0;
        EXPECT_FALSE(shot.caption.isEmpty()) << shot.url.toStdString();
        const QUrl url(shot.url);
        EXPECT_EQ(url.scheme(), QLatin1String("https")) << shot.url.toStdString();
        EXPECT_TRUE(shot.url.startsWith(info.homepage + QLatin1Char('/'))) << shot.url.toStdString();
        const QString name = url.fileName();
        (name.contains(QLatin1String("-dark-")) ? dark : light) = true;
        const QString photo = QDir(sourceTree_).filePath(QStringLiteral("docs/screenshots/") + name);
        const QSize actual = QImageReader(photo).size();
        EXPECT_EQ(actual, shot.size) << photo.toStdString() << " is " << actual.width() << "x"
                                     << actual.height() << ", the metainfo says " << shot.size.width() << "x"
                                     << shot.size.height();
        EXPECT_GE(shot.size.width(), 624) << name.toStdString();
        EXPECT_GE(shot.size.height(), 351) << name.toStdString();
    }
    EXPECT_EQ(defaults, 1);
    EXPECT_TRUE(light && dark);

    // Brand colours for both schemes, and different ones.
    const QRegularExpression colour(QStringLiteral("^#[0-9a-fA-F]{6}$"));
    EXPECT_TRUE(colour.match(info.brandColours.value(QStringLiteral("light"))).hasMatch());
    EXPECT_TRUE(colour.match(info.brandColours.value(QStringLiteral("dark"))).hasMatch());
    EXPECT_NE(info.brandColours.value(QStringLiteral("light")).toStdString(),
        info.brandColours.value(QStringLiteral("dark")).toStdString());

    // Every release says what changed.
    EXPECT_GE(info.releases, 1);
    EXPECT_EQ(info.releasesWithNotes, info.releases);
    EXPECT_EQ(info.contentRating.toStdString(), "oars-1.1");
    EXPECT_EQ(info.qtCatalogue.toStdString(), "quorvale");
}

TEST_F(DesktopInstall, SpeaksEveryShippedLanguage)
{
    const QString launcher = installed(desktopFile);
    const Metainfo info = readMetainfo(installed(metainfoFile));
    ASSERT_FALSE(info.texts.isEmpty()) << "the metainfo does not parse";
    for (const QString& language : shippedLanguages(sourceTree_)) {
        SCOPED_TRACE(language.toStdString());
        for (const char* key : { "GenericName", "Comment", "Keywords" }) {
            const QString english = desktopEntry(launcher, QLatin1String(key));
            const QString translated
                = desktopEntry(launcher, QStringLiteral("%1[%2]").arg(QLatin1String(key), language));
            EXPECT_FALSE(translated.isEmpty()) << key << " is not translated";
            EXPECT_NE(translated.toStdString(), english.toStdString()) << key << " is left in English";
        }
        // Every paragraph, item, caption and keyword, the release notes' too, as many as in English.
        for (auto text = info.texts.cbegin(); text != info.texts.cend(); ++text) {
            ASSERT_GT(text.value().value(QString()), 0) << text.key().toStdString();
            EXPECT_EQ(text.value().value(language), text.value().value(QString()))
                << "<" << text.key().toStdString() << "> elements in this language";
        }
    }
}

} // namespace
