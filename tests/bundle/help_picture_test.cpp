// The help picture compiled into the program: registered where the help screen
// loads it, drawn for a 360 px wide portrait screen, and explaining what the
// screens do.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

// The resources live in the static core library; a program pulls them in by name.
static void loadHelpResources()
{
    Q_INIT_RESOURCE(help);
}

namespace {

const QString picture = QStringLiteral(":/help/help.svg");

TEST(HelpPicture, IsAPortraitPictureForA360PixelScreenThatRenders)
{
    loadHelpResources();
    QSvgRenderer renderer(picture);
    ASSERT_TRUE(renderer.isValid()) << "no valid SVG at " << picture.toStdString();
    const QRectF box = renderer.viewBoxF();
    EXPECT_EQ(box.width(), 360.0);
    EXPECT_GT(box.height(), 2.0 * box.width());

    // Drawn at its own size, at least a tenth of it is ink of some kind (text,
    // headings, the pictured list), not an empty page.
    QImage image(box.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
    EXPECT_GT(ink, static_cast<qint64>(image.width()) * image.height() / 10);
}

TEST(HelpPicture, ExplainsTheScreensAndTheirKeys)
{
    loadHelpResources();
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    // The reveal's own words, each control that the screens offer, and every key.
    for (const char* phrase :
        { "The audio clip is...", "Random", "Pause", "Play", "Settings", "Continuous play", "Auto shut-off",
            "Engine", "delay", "minutes and seconds", "check mark", "Enter", "Return", "Space", ">R<",
            "Ctrl + ,", "Esc", "Alt + \u2190", "\u2191 / \u2193", "F1", "Quorvale.app" }) {
        EXPECT_TRUE(svg.contains(QString::fromUtf8(phrase)))
            << "the help picture does not mention " << phrase;
    }
}

} // namespace
