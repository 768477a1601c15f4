// The help picture has a dark variant for the dark appearance: the same texts in
// the same places, and in both every text reads at 4.5:1 or more against what is
// drawn under it, measured on the rendered picture.

#include "support/Contrast.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cmath>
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

const QRegularExpression textElement(
    QStringLiteral("<text\\b[^>]*>.*?</text>"), QRegularExpression::DotMatchesEverythingOption);

QStringList textElements(const QString& svg)
{
    QStringList texts;
    for (const QRegularExpressionMatch& match : textElement.globalMatch(svg))
        texts.append(match.captured());
    return texts;
}

// A text element without its colour: where it is, how it is set, what it says.
QString withoutColour(QString element)
{
    return element.remove(QRegularExpression(QStringLiteral("\\s(fill|stroke)=\"[^\"]*\"")));
}

QImage render(const QString& svg)
{
    QSvgRenderer renderer(svg.toUtf8());
    QImage image(renderer.viewBoxF().size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::magenta); // never a colour of the picture: what it leaves unpainted shows
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

TEST(HelpPictureVariants, TheDarkVariantSaysTheSameInTheSamePlaces)
{
    loadHelpResources();
    const QString light = source(QStringLiteral(":/help/help.svg"));
    const QString dark = source(QStringLiteral(":/help/help-dark.svg"));
    ASSERT_FALSE(light.isEmpty());
    ASSERT_FALSE(dark.isEmpty());
    const QStringList lightTexts = textElements(light);
    const QStringList darkTexts = textElements(dark);
    ASSERT_EQ(lightTexts.size(), darkTexts.size());
    EXPECT_GT(lightTexts.size(), 20);
    for (qsizetype i = 0; i < lightTexts.size(); ++i)
        EXPECT_EQ(withoutColour(lightTexts.at(i)), withoutColour(darkTexts.at(i)));
    EXPECT_EQ(QSvgRenderer(light.toUtf8()).viewBoxF(), QSvgRenderer(dark.toUtf8()).viewBoxF());

    // Dark where the light one is light: the page behind everything.
    const QImage lightPage = render(light);
    const QImage darkPage = render(dark);
    EXPECT_GT(QColor(lightPage.pixel(4, 4)).lightness(), 200);
    EXPECT_LT(QColor(darkPage.pixel(4, 4)).lightness(), 60);
}

class HelpPictureContrast : public ::testing::TestWithParam<const char*> { };

TEST_P(HelpPictureContrast, EveryTextReadsAtFourAndAHalfToOneAgainstWhatIsUnderIt)
{
    loadHelpResources();
    const QString svg = source(QString::fromLatin1(GetParam()));
    ASSERT_FALSE(svg.isEmpty());
    const QStringList texts = textElements(svg);
    ASSERT_FALSE(texts.isEmpty());
    QString page = svg;
    page.remove(textElement);
    const qsizetype end = page.lastIndexOf(QStringLiteral("</svg>"));
    ASSERT_GT(end, 0);
    const QImage under = render(page);

    for (const QString& text : texts) {
        // The page with this one text on it: the pixels that changed are the text's.
        const QImage over = render(QString(page).insert(end, text));
        int changed = 0;
        double best = 1;
        for (int y = 0; y < over.height(); ++y) {
            const QRgb* a = reinterpret_cast<const QRgb*>(over.constScanLine(y));
            const QRgb* b = reinterpret_cast<const QRgb*>(under.constScanLine(y));
            for (int x = 0; x < over.width(); ++x) {
                if (a[x] == b[x])
                    continue;
                ++changed;
                best = std::max(best, contrastRatio(QColor(a[x]), QColor(b[x])));
            }
        }
        const std::string what = withoutColour(text).toStdString();
        EXPECT_GE(changed, 10) << what;
        EXPECT_GE(best, 4.5) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, HelpPictureContrast,
    ::testing::Values(":/help/help.svg", ":/help/help-dark.svg"),
    [](const ::testing::TestParamInfo<const char*>& shown) {
        return std::string(QByteArray(shown.param).contains("dark") ? "Dark" : "Light");
    });

} // namespace
