// The help picture in each shipped language, as the build makes it from the
// English one: the same drawing, places and colours, every text put through the
// language's catalogue (only the sounds' names, keys and paths stay as they are),
// and every text inside what holds it (its card, key cap or alert box, or the page)
// as the picture is drawn.

#include "support/TranslationCatalogues.h"

#include <QFile>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <gtest/gtest.h>

static void loadHelpResources()
{
    Q_INIT_RESOURCE(help);
}

namespace {

QString source(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct Text {
    QString element; // the opening tag, where and how it is drawn
    QString content;
    QPointF anchor;
};

const QRegularExpression textElement(QStringLiteral("(<text\\b[^>]*>)([^<]*)</text>"));

double attribute(const QString& element, const char* name)
{
    const QRegularExpression pattern(QStringLiteral("\\s%1=\"([-0-9.]+)\"").arg(QLatin1String(name)));
    return pattern.match(element).captured(1).toDouble();
}

QList<Text> texts(const QString& svg)
{
    QList<Text> found;
    for (const QRegularExpressionMatch& match : textElement.globalMatch(svg)) {
        const QString element = match.captured(1);
        QString content = match.captured(2);
        content.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        found.append({ element, content, QPointF(attribute(element, "x"), attribute(element, "y")) });
    }
    return found;
}

QList<QRectF> boxes(const QString& svg)
{
    QList<QRectF> found;
    for (const QRegularExpressionMatch& match :
        QRegularExpression(QStringLiteral("<rect\\b[^>]*>")).globalMatch(svg)) {
        const QString element = match.captured();
        found.append(QRectF(attribute(element, "x"), attribute(element, "y"), attribute(element, "width"),
            attribute(element, "height")));
    }
    return found;
}

QString withoutColour(QString element)
{
    return element.remove(QRegularExpression(QStringLiteral("\\s(fill|stroke)=\"[^\"]*\"")));
}

// Each text is drawn inside the smallest box that holds its anchor, 2 px in from
// its edges (from the page's, 4 px), as QtSvg lays the text out.
void expectEveryTextInsideItsBox(const QString& svg, const std::string& language)
{
    int index = 0;
    QString withIds;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& match : textElement.globalMatch(svg)) {
        withIds += svg.mid(at, match.capturedStart() - at);
        withIds += QStringLiteral("<text id=\"t%1\"").arg(index++) + match.captured().mid(5);
        at = match.capturedEnd();
    }
    withIds += svg.mid(at);
    QSvgRenderer renderer(withIds.toUtf8());
    ASSERT_TRUE(renderer.isValid()) << language;
    const QRectF page = renderer.viewBoxF();
    const QList<QRectF> held = boxes(svg);
    const QList<Text> shown = texts(svg);
    for (int i = 0; i < shown.size(); ++i) {
        const QPointF probe = shown.at(i).anchor - QPointF(0, 4);
        QRectF box = page;
        double inset = 4;
        for (const QRectF& candidate : held) {
            if (candidate.contains(probe)
                && candidate.width() * candidate.height() < box.width() * box.height()) {
                box = candidate;
                inset = 2;
            }
        }
        const QRectF drawn = renderer.boundsOnElement(QStringLiteral("t%1").arg(i));
        ASSERT_FALSE(drawn.isEmpty()) << language << ": " << shown.at(i).content.toStdString();
        EXPECT_GE(drawn.left(), box.left() + inset)
            << language << ": \"" << shown.at(i).content.toStdString() << '"';
        EXPECT_LE(drawn.right(), box.right() - inset)
            << language << ": \"" << shown.at(i).content.toStdString() << "\" is " << drawn.width()
            << " px wide";
    }
}

TEST(HelpPictureLanguages, TheEnglishTextsFitTheirBoxes)
{
    loadHelpResources();
    expectEveryTextInsideItsBox(source(QStringLiteral(":/help/help.svg")), "en");
}

class HelpPictureLanguage : public ::testing::TestWithParam<QString> { };

TEST_P(HelpPictureLanguage, SaysWhatTheCatalogueSaysInTheEnglishPlacesAndFits)
{
    loadHelpResources();
    const QString language = GetParam();
    const TsFile ts = readTsFile(tsPath(language));
    ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
    for (const char* variant : { "help.svg", "help-dark.svg" }) {
        const QString english = source(QStringLiteral(":/help/%1").arg(QLatin1String(variant)));
        const QString translated
            = source(QStringLiteral(":/help/%1/%2").arg(language, QLatin1String(variant)));
        ASSERT_FALSE(english.isEmpty());
        ASSERT_FALSE(translated.isEmpty()) << language.toStdString() << " has no " << variant;
        const QList<Text> from = texts(english);
        const QList<Text> to = texts(translated);
        ASSERT_EQ(from.size(), to.size());
        int changed = 0;
        for (qsizetype i = 0; i < from.size(); ++i) {
            EXPECT_EQ(to.at(i).element, from.at(i).element);
            const QString expected
                = finishedTranslation(ts, QStringLiteral("HelpPicture"), from.at(i).content);
            // A text with no entry (a sound's name, a key, a path) stays as it is.
            EXPECT_EQ(to.at(i).content, expected.isEmpty() ? from.at(i).content : expected)
                << language.toStdString() << ": \"" << from.at(i).content.toStdString() << '"';
            changed += to.at(i).content != from.at(i).content;
        }
        // Most of the picture is words: at least its headings and paragraphs changed.
        EXPECT_GT(changed, from.size() * 3 / 4) << language.toStdString();
        // Outside the texts, the same picture.
        QString drawingFrom = english;
        QString drawingTo = translated;
        EXPECT_EQ(drawingTo.remove(textElement), drawingFrom.remove(textElement));
    }
    // The dark variant says the same in the same places.
    const QList<Text> light = texts(source(QStringLiteral(":/help/%1/help.svg").arg(language)));
    const QList<Text> dark = texts(source(QStringLiteral(":/help/%1/help-dark.svg").arg(language)));
    ASSERT_EQ(light.size(), dark.size());
    for (qsizetype i = 0; i < light.size(); ++i) {
        EXPECT_EQ(light.at(i).content, dark.at(i).content);
        EXPECT_EQ(withoutColour(light.at(i).element), withoutColour(dark.at(i).element));
    }
    expectEveryTextInsideItsBox(
        source(QStringLiteral(":/help/%1/help.svg").arg(language)), language.toStdString());
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, HelpPictureLanguage, ::testing::ValuesIn(shippedLanguages()),
    [](const ::testing::TestParamInfo<QString>& shown) { return shown.param.toStdString(); });

} // namespace
