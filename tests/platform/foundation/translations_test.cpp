// Which catalogue the program takes: the first of the user's languages that has
// one, English (the source) where none has or where English comes first; and the
// whole way from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) through the
// real program's --help, which Qt's own catalogue translates too.

#include "platform/foundation/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

static void loadHelpResources()
{
    Q_INIT_RESOURCE(help);
}

namespace {

class TranslationsTest : public ::testing::Test {
protected:
    void TearDown() override { foundation::installTranslations(QLocale(QLocale::English)); }
};

TEST_F(TranslationsTest, TheFirstLanguageWithACatalogueIsTaken)
{
    struct Case {
        const char* locale;
        const char* taken;
    };
    const Case cases[] = {
        { "de_DE", "de" }, // a territory without a catalogue of its own: the language's
        { "de_AT", "de" },
        { "de", "de" },
        { "fr_CA", "fr" },
        { "pt_BR", "pt_BR" },
        { "pt_PT", "" }, // the only Portuguese catalogue is Brazil's: English
        { "pt", "pt_BR" }, // Portuguese with no territory is Brazil's in Qt
        { "zh_CN", "zh_CN" },
        { "zh", "zh_CN" },
        { "zh_TW", "" }, // Traditional Chinese has none: English, not Simplified
        { "ja_JP", "ja" },
        { "ru_RU", "ru" },
        { "nl_BE", "nl" },
        { "sv_SE", "" },
        { "en_US", "" },
        { "en_GB", "" },
        { "C", "" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            foundation::installTranslations(QLocale(QString::fromLatin1(c.locale))), QLatin1String(c.taken))
            << c.locale;
        EXPECT_EQ(foundation::translationLanguage(), QLatin1String(c.taken)) << c.locale;
    }
}

TEST_F(TranslationsTest, TextsFollowTheInstalledCatalogueAndEnglishRemovesIt)
{
    const char* context = "RootViewController";
    foundation::installTranslations(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(QCoreApplication::translate(context, "Play"), QStringLiteral("Abspielen"));
    foundation::installTranslations(QLocale(QStringLiteral("fr_FR")));
    EXPECT_EQ(QCoreApplication::translate(context, "Play"), QStringLiteral("Lire"));
    // Qt's own texts, in the same language.
    EXPECT_NE(QCoreApplication::translate("QCommandLineParser", "Usage: %1"), QStringLiteral("Usage: %1"));
    foundation::installTranslations(QLocale(QStringLiteral("sv_SE")));
    EXPECT_EQ(QCoreApplication::translate(context, "Play"), QStringLiteral("Play"));
    EXPECT_EQ(QCoreApplication::translate("QCommandLineParser", "Usage: %1"), QStringLiteral("Usage: %1"));
}

TEST_F(TranslationsTest, ResourcesAreTakenInTheLanguageWhereTheyExist)
{
    loadHelpResources();
    const QString picture = QStringLiteral(":/help/help.svg");
    EXPECT_EQ(foundation::localizedResource(picture), picture);
    foundation::installTranslations(QLocale(QStringLiteral("ja_JP")));
    EXPECT_EQ(foundation::localizedResource(picture), QStringLiteral(":/help/ja/help.svg"));
    EXPECT_EQ(
        foundation::localizedResource(QStringLiteral(":/help/none.svg")), QStringLiteral(":/help/none.svg"));
    foundation::installTranslations(QLocale(QStringLiteral("pt_BR")));
    EXPECT_EQ(foundation::localizedResource(picture), QStringLiteral(":/help/pt_BR/help.svg"));
}

// The program's --help in an environment that has only the given variables.
QString helpIn(const QStringList& variables)
{
    QProcess program;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    for (const QString& variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    program.setProcessEnvironment(environment);
    program.start(
        QCoreApplication::applicationDirPath() + QStringLiteral("/quorvale"), { QStringLiteral("--help") });
    if (!program.waitForFinished(30000) || program.exitCode() != 0)
        return QString();
    return QString::fromUtf8(program.readAllStandardOutput());
}

TEST(ProgramLanguage, TheHelpIsInTheLanguageTheEnvironmentAsksFor)
{
    struct Case {
        QStringList environment;
        const char* usage; // Qt's own heading
        const char* description; // the program's own words
    };
    const Case cases[] = {
        { { QStringLiteral("LANG=de_DE.UTF-8") }, "Aufruf: quorvale", "Ein kleiner Klangspieler" },
        { { QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=ja:de") }, "使い方: quorvale",
            "小さなサウンドプレーヤー" },
        { { QStringLiteral("LANG=C"), QStringLiteral("LC_MESSAGES=pt_BR.UTF-8") }, "Uso: quorvale",
            "Um pequeno player de sons" },
        { { QStringLiteral("LANG=fr_FR.UTF-8"), QStringLiteral("LC_ALL=ru_RU.UTF-8") },
            "Использование: quorvale", "Маленький проигрыватель звуков" },
        { { QStringLiteral("LANG=zh_CN.UTF-8") }, "用法：quorvale", "一个小巧的声音播放器" },
        { { QStringLiteral("LANG=sv_SE.UTF-8") }, "Usage: quorvale", "A small sound player" },
        { { QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=en:de") }, "Usage: quorvale",
            "A small sound player" },
        { {}, "Usage: quorvale", "A small sound player" },
    };
    for (const Case& c : cases) {
        const QString help = helpIn(c.environment);
        const std::string where = c.environment.join(u' ').toStdString();
        EXPECT_TRUE(help.startsWith(QString::fromUtf8(c.usage))) << where << ": " << help.toStdString();
        EXPECT_TRUE(help.contains(QString::fromUtf8(c.description))) << where << ": " << help.toStdString();
        // The options are still named as they are typed.
        EXPECT_TRUE(help.contains(QStringLiteral("--home <DIR>"))) << where;
    }
}

} // namespace
