// The translations as shipped: each language's Qt Linguist source is finished (no
// entry unfinished or empty, every placeholder and line kept), holds every text the
// sources have (refreshed with the build's own lupdate it gains nothing and loses
// nothing), and is compiled into the catalogue the program loads.

#include "support/TranslationCatalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

QString buildTranslationsDirectory()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
        + QStringLiteral("/" QUORVALE_SHARE_RELATIVE_TO_BIN "/translations"));
}

QSet<QString> placeholders(const QString& text)
{
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
        found.insert(match.captured());
    return found;
}

TEST(TranslationCatalogues, TheRepositoryHoldsASourceForEachShippedLanguageAndNoOther)
{
    QStringList expected;
    for (const QString& language : shippedLanguages())
        expected.append(QStringLiteral("quorvale_%1.ts").arg(language));
    expected.sort();
    const QStringList present = QDir(QStringLiteral(QUORVALE_SOURCE_DIR "/translations"))
                                    .entryList({ QStringLiteral("*.ts") }, QDir::Files, QDir::Name);
    EXPECT_EQ(present, expected);
    EXPECT_GE(expected.size(), 10);
}

class TranslationCatalogue : public ::testing::TestWithParam<QString> { };

TEST_P(TranslationCatalogue, EveryEntryIsFinishedWithItsPlaceholdersAndLines)
{
    const QString language = GetParam();
    const TsFile ts = readTsFile(tsPath(language));
    ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
    // lupdate names German de_DE; the catalogue's own name is the shorter one.
    EXPECT_TRUE(ts.language == language || ts.language.startsWith(language + u'_'))
        << ts.language.toStdString();
    ASSERT_GT(ts.messages.size(), 100);
    for (const TsMessage& message : ts.messages) {
        const std::string what
            = (message.context + QStringLiteral(": \"") + message.source + u'"').toStdString();
        EXPECT_NE(message.type, QStringLiteral("unfinished")) << what << " is unfinished";
        EXPECT_TRUE(message.type.isEmpty() || message.type == QLatin1String("unfinished"))
            << what << " is " << message.type.toStdString() << ": refresh the catalogues";
        EXPECT_FALSE(message.translation.trimmed().isEmpty()) << what << " has no translation";
        EXPECT_EQ(placeholders(message.translation), placeholders(message.source)) << what;
        EXPECT_EQ(message.translation.count(u'\n'), message.source.count(u'\n')) << what;
        // What a command line shows starts with the program's name, as the source does.
        if (message.source.startsWith(QLatin1String("quorvale:"))) {
            EXPECT_TRUE(message.translation.startsWith(QLatin1String("quorvale"))) << what;
        }
    }
}

TEST_P(TranslationCatalogue, TheCompiledCatalogueSaysWhatTheSourceSays)
{
    const QString language = GetParam();
    const TsFile ts = readTsFile(tsPath(language));
    ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
    QTranslator compiled;
    ASSERT_TRUE(
        compiled.load(buildTranslationsDirectory() + QStringLiteral("/quorvale_%1.qm").arg(language)));
    for (const TsMessage& message : ts.messages) {
        EXPECT_EQ(
            compiled.translate(message.context.toUtf8().constData(), message.source.toUtf8().constData()),
            message.translation)
            << message.context.toStdString() << ": \"" << message.source.toStdString() << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, TranslationCatalogue, ::testing::ValuesIn(shippedLanguages()),
    [](const ::testing::TestParamInfo<QString>& shown) { return shown.param.toStdString(); });

// A text added to the sources (a tr() in the code, a string in a screen's .ui, a
// line of the help picture) without its translations, or a source left unrefreshed,
// fails here: the catalogues refreshed as `update_translations` refreshes them must
// come out with the same messages, all finished.
TEST(TranslationCatalogues, RefreshedFromTheSourcesTheyGainAndLoseNothing)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString helpTexts = work.filePath(QStringLiteral("HelpPictureTexts.cpp"));
    ASSERT_EQ(QProcess::execute(QStringLiteral(QUORVALE_HELPPICTURE),
                  { QStringLiteral("sources"),
                      QStringLiteral(QUORVALE_SOURCE_DIR "/src/resources/help/help.svg"), helpTexts }),
        0);
    QStringList arguments = { QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
        QStringLiteral("-no-obsolete"), QStringLiteral("-source-language"), QStringLiteral("en"),
        QStringLiteral(QUORVALE_SOURCE_DIR "/src"), helpTexts, QStringLiteral("-ts") };
    QStringList copies;
    for (const QString& language : shippedLanguages()) {
        const QString copy = work.filePath(QStringLiteral("quorvale_%1.ts").arg(language));
        ASSERT_TRUE(QFile::copy(tsPath(language), copy));
        arguments.append(copy);
        copies.append(copy);
    }
    QProcess lupdate;
    lupdate.start(QStringLiteral(QUORVALE_LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    for (qsizetype i = 0; i < copies.size(); ++i) {
        const TsFile shipped = readTsFile(tsPath(shippedLanguages().at(i)));
        const TsFile refreshed = readTsFile(copies.at(i));
        ASSERT_TRUE(refreshed.error.isEmpty()) << refreshed.error.toStdString();
        const std::string language = shippedLanguages().at(i).toStdString();
        EXPECT_EQ(refreshed.messages.size(), shipped.messages.size())
            << language
            << ": the sources' texts changed; run cmake --build build --target update_translations";
        for (const TsMessage& message : refreshed.messages) {
            EXPECT_TRUE(message.type.isEmpty()) << language << ": " << message.context.toStdString() << ": \""
                                                << message.source.toStdString() << "\" is not translated";
        }
    }
}

} // namespace
