#include "platform/foundation/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace foundation {

namespace {

std::unique_ptr<QTranslator> programCatalogue;
std::unique_ptr<QTranslator> qtCatalogue;
QString installedLanguage;

void removeCatalogues()
{
    for (std::unique_ptr<QTranslator>* catalogue : { &programCatalogue, &qtCatalogue }) {
        if (*catalogue)
            QCoreApplication::removeTranslator(catalogue->get());
        catalogue->reset();
    }
    installedLanguage.clear();
}

// The catalogue names a language may have, most particular first: "pt-BR" is
// pt_BR, then pt; "zh-Hans-CN" is zh_CN, then zh.
QStringList catalogueNames(const QString& uiLanguage)
{
    const QLocale locale(uiLanguage);
    const QString language = QLocale::languageToCode(locale.language());
    const QString territory = QLocale::territoryToCode(locale.territory());
    QStringList names;
    if (!territory.isEmpty())
        names.append(language + u'_' + territory);
    names.append(language);
    return names;
}

} // namespace

QString translationsDirectory()
{
    return QCoreApplication::applicationDirPath()
        + QStringLiteral("/" QUORVALE_SHARE_RELATIVE_TO_BIN "/translations");
}

QString installTranslations(const QLocale& locale)
{
    removeCatalogues();
    const QString directory = translationsDirectory();
    for (const QString& uiLanguage : locale.uiLanguages()) {
        // English is the source: a user who puts it before any translated language
        // reads English.
        if (QLocale(uiLanguage).language() == QLocale::English || uiLanguage == QLatin1String("C"))
            return QString();
        for (const QString& name : catalogueNames(uiLanguage)) {
            // Named exactly: QTranslator's own search would take quorvale_de for de_AT
            // and report nothing of which it took.
            const QString file = directory + QStringLiteral("/quorvale_") + name + QStringLiteral(".qm");
            auto catalogue = std::make_unique<QTranslator>();
            if (!QFileInfo::exists(file) || !catalogue->load(file))
                continue;
            QCoreApplication::installTranslator(catalogue.get());
            programCatalogue = std::move(catalogue);
            installedLanguage = name;
            // Qt's own texts in the same language, where Qt has them (qtbase_pt_BR,
            // else qtbase_pt).
            auto qt = std::make_unique<QTranslator>();
            if (qt->load(
                    QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                QCoreApplication::installTranslator(qt.get());
                qtCatalogue = std::move(qt);
            }
            return installedLanguage;
        }
    }
    return QString();
}

QString translationLanguage()
{
    return installedLanguage;
}

QString localizedResource(const QString& path)
{
    if (installedLanguage.isEmpty() || path.isEmpty())
        return path;
    const QFileInfo file(path);
    const QString variant = file.path() + u'/' + installedLanguage + u'/' + file.fileName();
    return QFileInfo::exists(variant) ? variant : path;
}

} // namespace foundation
