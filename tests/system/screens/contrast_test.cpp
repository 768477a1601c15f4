// Text is legible in the light and in the dark appearance: every screen is
// photographed offscreen as a user reaches it, and for each place that shows text
// (rows, titles, captions, buttons, the field, the alert) the WCAG contrast ratio
// of its text pixels against its background pixels is at least 4.5:1.

#include "ScreensFixture.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/UIAlertView.h"
#include "support/Contrast.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>
#include <cmath>

namespace {

using ui::appearance::Scheme;

struct Measured {
    QColor background; // the colour most pixels of the place have
    QColor text; // the pixel that stands out most from it: the core of a glyph
    double ratio = 1;
    int textPixels = 0; // pixels within a tenth of that ratio: the glyphs' cores
};

Measured measure(const QImage& photo, const QRect& place)
{
    Measured measured;
    const QRect area = place.intersected(photo.rect());
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[photo.pixel(x, y)];
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            measured.background = QColor(it.key());
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrastRatio(QColor(it.key()), measured.background);
        if (ratio > measured.ratio) {
            measured.ratio = ratio;
            measured.text = QColor(it.key());
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (contrastRatio(QColor(it.key()), measured.background) >= 0.9 * measured.ratio)
            measured.textPixels += it.value();
    }
    return measured;
}

class ContrastTest : public ScreensTest, public ::testing::WithParamInterface<Scheme> {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        ui::appearance::setScheme(GetParam());
        container.addFiles({ "Rain.wav", "Ocean Waves.mp3", "Campfire.wav", "Birdsong.mp3" });
        store({ .play = "1", .cplay = "1", .autoShutOff = "1", .seconds = "30", .minutes = "5" });
    }

    void TearDown() override
    {
        ScreensTest::TearDown();
        ui::appearance::setScheme(Scheme::Light);
    }

    QImage photograph()
    {
        settle();
        return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The part of the widget the window shows, in the photograph, made smaller by
    // `inset` on every side (to leave out a border or rounded corners).
    QRect placeOf(const QWidget* widget, int inset = 0) const
    {
        const QRect shown = widget->visibleRegion().boundingRect();
        return QRect(widget->mapTo(window, shown.topLeft()), shown.size())
            .adjusted(inset, inset, -inset, -inset);
    }

    void expectLegible(const QImage& photo, const QRect& place, const QString& what, bool onScheme = true)
    {
        if (place.width() < 8 || place.height() < 8)
            return; // scrolled out of sight
        ++m_measured;
        const Measured m = measure(photo, place);
        const std::string scheme = GetParam() == Scheme::Dark ? "dark" : "light";
        EXPECT_GE(m.ratio, 4.5) << scheme << ": " << what.toStdString() << ": " << m.text.name().toStdString()
                                << " on " << m.background.name().toStdString();
        EXPECT_GE(m.textPixels, 10) << scheme << ": " << what.toStdString() << " shows no text";
        // The background is the scheme's, dark in the dark, light in the light,
        // except under a filled button's title.
        if (onScheme) {
            EXPECT_EQ(m.background.lightness() < 128, GetParam() == Scheme::Dark)
                << scheme << ": " << what.toStdString() << " on " << m.background.name().toStdString();
        }
    }

    // Every label and button with a text that the screen shows.
    void expectEveryTextLegible(const QImage& photo, QWidget* screen)
    {
        for (QLabel* label : screen->findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().trimmed().isEmpty())
                expectLegible(photo, placeOf(label), label->text());
        }
        for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || !button->isEnabled() || button->text().trimmed().isEmpty())
                continue;
            // Filled buttons, and the alert's last button, have rounded corners
            // that show what is behind them.
            const bool filled = qobject_cast<UIBarButtonItem*>(button) && button->parentWidget()
                && button->parentWidget()->objectName() == QLatin1String("toolbar");
            const int inset = filled || qobject_cast<QPushButton*>(button) ? 8 : 0;
            expectLegible(photo, placeOf(button, inset), button->text(), !filled);
        }
    }

    int m_measured = 0;
};

TEST_P(ContrastTest, EveryScreenAndTheAlertShowTheirTextsAtFourAndAHalfToOne)
{
    launch(QSize(360, 1000));
    tapRow(1);
    QImage photo = photograph();
    for (UITableViewCell* cell : table()->visibleCells()) {
        // The text without the mark at the right end and the separator under it.
        const QRect place = placeOf(cell).adjusted(0, 2, -60, -3);
        expectLegible(photo, place, cell->text());
    }
    expectEveryTextLegible(photo, window);
    EXPECT_GE(m_measured, 4 + 4); // the rows, the title and the three buttons at least

    // A button's tooltip, a window of its own, in the scheme too.
    auto* random = find<UIBarButtonItem>("btnRandom");
    ASSERT_FALSE(random->toolTip().isEmpty());
    QToolTip::showText(random->mapToGlobal(random->rect().center()), random->toolTip(), random);
    settle();
    QWidget* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible())
            tip = top;
    }
    ASSERT_NE(tip, nullptr);
    const QImage tipPhoto = tip->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect tipPlace = tip->rect().adjusted(2, 2, -2, -2);
    m_measured = 0;
    expectLegible(tipPhoto, tipPlace, random->toolTip());
    EXPECT_EQ(m_measured, 1);
    QToolTip::hideText();

    // The saved mixes' screen, with the line that says how to save one.
    click(find<UIBarButtonItem>("btnMixes"));
    m_measured = 0;
    photo = photograph();
    expectEveryTextLegible(photo, window);
    EXPECT_GE(m_measured, 3); // the line, the title and the back button
    goBack();

    openSettings();
    m_measured = 0;
    photo = photograph();
    expectEveryTextLegible(photo, window);
    expectLegible(photo, placeOf(find<UITextField>("txtDelay"), 4), QStringLiteral("the delay field"));
    EXPECT_GE(m_measured, 10);

    click(find<UIBarButtonItem>("btnHelp"));
    photo = photograph();
    expectLegible(photo, placeOf(navigation->titleLabel()), QStringLiteral("the help title"));

    click(find<UIBarButtonItem>("btnAbout"));
    photo = photograph();
    auto* alert = window->findChild<UIAlertView*>();
    ASSERT_NE(alert, nullptr);
    m_measured = 0;
    expectEveryTextLegible(photo, alert);
    EXPECT_EQ(m_measured, 3); // title, message, Ok
}

INSTANTIATE_TEST_SUITE_P(BothAppearances, ContrastTest, ::testing::Values(Scheme::Light, Scheme::Dark),
    [](const ::testing::TestParamInfo<Scheme>& shown) {
        return std::string(shown.param == Scheme::Dark ? "Dark" : "Light");
    });

} // namespace
