/*
 * Grabs pictures of the real window and judges the screens by the pixels in them, so a control
 * that exists but is not painted still fails. The first fixture starts the application over four
 * sound files and counts dark or accent-coloured pixels in the place of one widget. The second
 * runs once for each colour scheme and searches whole photographs for a filled square of the wrong
 * lightness. Sound files, preferences and scheme are set before launch(), and a photograph follows
 * only after settle().
 */
#include "ScreensFixture.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/UIAlertView.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

namespace {

// Photographs of the real screens, checked for what a user must see. They are
// written to a temporary folder, or to QUORVALE_SCREENSHOT_DIR when it is set.
class ScreenshotTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        container.addFiles({ "Rain.wav", "Ocean Waves.mp3", "Campfire.wav", "Birdsong.mp3" });
    }

    QImage photograph(const QString& name)
    {
        settle();
        const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString folder = qEnvironmentVariableIsSet("QUORVALE_SCREENSHOT_DIR")
            ? qEnvironmentVariable("QUORVALE_SCREENSHOT_DIR")
            : m_folder.path();
        QDir().mkpath(folder);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns an image.
        EXPECT_TRUE(image.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        return image;
    }

    // How many pixels of a widget's place in the photograph match.
    template <class Match> int pixels(const QImage& image, const QWidget* widget, Match match) const
    {
        // Window coordinates serve directly as pixel coordinates, so the photograph needs one
        // pixel for each window unit. Clipping keeps pixel() in range; a widget wholly outside the
        // image leaves an empty rectangle and a count of 0.
        const QRect area
            = QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()).intersected(image.rect());
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += match(QColor(image.pixel(x, y))) ? 1 : 0;
        }
        return count;
    }

    // Lightness is the mean of the largest and smallest channel, from 0 to 255. The two tests
    // overlap: rgb(0, 0, 200) has lightness 100, so it counts as ink and as accent.
    static bool ink(const QColor& color) { return color.lightness() < 110; }
    static bool accent(const QColor& color) { return color.blue() > 150 && color.red() < 90; }

    QTemporaryDir m_folder;
};

TEST_F(ScreenshotTest, TheListShowsItsTitleRowsAndTheMarkOfTheTappedRowOnly)
{
    launch(QSize(360, 640));
    QImage list = photograph(QStringLiteral("list"));
    EXPECT_EQ(list.size(), QSize(360, 640));
    EXPECT_GT(pixels(list, navigation->titleLabel(), ink), 40);
    // Asserted because the loops over the cells would check nothing, and pass, if the list were
    // empty.
    ASSERT_EQ(table()->visibleCells().size(), 4);
    for (UITableViewCell* cell : table()->visibleCells()) {
        EXPECT_GT(pixels(list, cell, ink), 30) << cell->text().toStdString();
        EXPECT_EQ(pixels(list, cell, accent), 0) << cell->text().toStdString();
    }
    EXPECT_GT(pixels(list, find<UIBarButtonItem>("btnRandom"), accent), 500);

    // Rows count from 0; by name Birdsong comes first and Campfire second, so row 1 is the cell
    // that must gain accent pixels.
    tapRow(1);
    list = photograph(QStringLiteral("list-marked"));
    for (UITableViewCell* cell : table()->visibleCells()) {
        if (cell->text() == QStringLiteral("Campfire"))
            EXPECT_GT(pixels(list, cell, accent), 20);
        else
            EXPECT_EQ(pixels(list, cell, accent), 0) << cell->text().toStdString();
    }
}

TEST_F(ScreenshotTest, SettingsShowTheTimerControlsOnlyWhileAutoShutOffIsOn)
{
    store({ .play = "1", .cplay = "1", .autoShutOff = "0" });
    launch(QSize(360, 640));
    openSettings();
    QImage settings = photograph(QStringLiteral("settings"));
    EXPECT_GT(pixels(settings, navigation->titleLabel(), ink), 40);
    for (const char* shown : { "swtPlayAudio", "swtContinousPlay" })
        EXPECT_GT(pixels(settings, find<QWidget>(shown), accent), 100) << shown; // stored on
    EXPECT_EQ(pixels(settings, find<QWidget>("swtAutoShutOff"), accent), 0);
    EXPECT_GT(pixels(settings, find<QWidget>("txtDelay"), ink), 10);
    for (const char* hidden : { "lblTime", "sdrMinutes", "sdrSeconds", "lblMinutes", "lblSeconds" })
        EXPECT_FALSE(find<QWidget>(hidden)->isVisible()) << hidden;
    const int heightOff = find<QWidget>("timerCard")->height();

    click(find<UISwitch>("swtAutoShutOff"));
    // The sliders may lie below the edge of the scroll area. pixels() clips to the photograph and
    // not to the scroll area, so for a control scrolled away it would count whatever is painted
    // there.
    find<QScrollArea>("settingsScroll")->ensureWidgetVisible(find<QWidget>("sdrSeconds"));
    settings = photograph(QStringLiteral("settings-timer"));
    EXPECT_GT(find<QWidget>("timerCard")->height(), heightOff + 100);
    EXPECT_GT(pixels(settings, find<QWidget>("swtAutoShutOff"), accent), 100);
    // The limit of 200 is looser than ink's 110, so paler marks count too: a grey of 150 passes
    // here but is not ink.
    for (const char* shown : { "lblTime", "lblMinutes", "lblSeconds", "sdrMinutes", "sdrSeconds" })
        EXPECT_GT(
            pixels(settings, find<QWidget>(shown), [](const QColor& c) { return c.lightness() < 200; }), 10)
            << shown;
}

TEST_F(ScreenshotTest, HelpShowsItsPictureAndTheAboutAlert)
{
    launch(QSize(1024, 720));
    openSettings();
    click(find<UIBarButtonItem>("btnHelp"));
    QImage help = photograph(QStringLiteral("help-desktop"));
    EXPECT_EQ(help.size(), QSize(1024, 720));
    EXPECT_GT(pixels(help, navigation->titleLabel(), ink), 40);
    EXPECT_GT(pixels(help, find<UIImageView>("imgHelp"), ink), 2000);
    click(navigation->topViewController()->navigationItem()->rightBarButtonItem());
    help = photograph(QStringLiteral("about-desktop"));
    auto* alert = window->findChild<UIAlertView*>();
    ASSERT_NE(alert, nullptr);
    EXPECT_GT(pixels(help, alert->findChild<QLabel*>(QStringLiteral("alertTitle")), ink), 40);
}

// Every part of every screen follows the appearance, the empty parts too: a short
// list, the screens and the alert are photographed in each scheme at a phone's
// and a desktop's size, and no area of the photograph is painted in the other
// scheme's lightness. Text and marks of the other lightness are thin; what is
// looked for is a filled area (a square of 24 pixels), which only a background,
// a surface or a card makes. The accent colours are the scheme's own on both
// sides (filled buttons, the switch's track), and the help picture is its own.
using ui::appearance::Scheme;

class AppearancePhotographTest : public ScreensTest, public ::testing::WithParamInterface<Scheme> {
protected:
    static constexpr int side = 24;

    void SetUp() override
    {
        ScreensTest::SetUp();
        ui::appearance::setScheme(GetParam());
        container.addFiles({ "Rain.wav", "Ocean Waves.mp3", "Campfire.wav" });
        store({ .play = "1", .cplay = "1", .autoShutOff = "1", .seconds = "30", .minutes = "5" });
    }

    void TearDown() override
    {
        ScreensTest::TearDown();
        // The scheme is not part of the fixture and outlives it, so Light is put back; otherwise a
        // Dark run would carry over into later tests.
        ui::appearance::setScheme(Scheme::Light);
    }

    bool dark() const { return GetParam() == Scheme::Dark; }

    // The first filled square of the other scheme's lightness, as "where: colour".
    std::string offSchemeArea(const QImage& photo) const
    {
        const QColor accents[] = { ui::appearance::accent(), ui::appearance::accentFill() };
        // The help picture, where it is drawn.
        QRect picture;
        // With no help view, or a hidden one, the rectangle stays null and contains no point, so
        // nothing is left out.
        if (auto* help = window->findChild<UIImageView*>(); help && help->isVisible()) {
            QWidget* view = help->viewport();
            const int width = help->imageWidthForWidth(view->width());
            // The picture is centred across the viewport and moved up by the scroll position: 600
            // wide in a viewport of 1000 it starts at x = 200, and a scroll value of 50 puts its
            // top 50 above the viewport.
            picture = QRect(
                view->mapTo(window, QPoint((view->width() - width) / 2, -help->verticalScrollBar()->value())),
                QSize(width, help->imageHeightForWidth(view->width())));
        }
        const int w = photo.width();
        const int h = photo.height();
        // Counts of off-scheme pixels above and left of each point.
        std::vector<int> sums(size_t(w + 1) * size_t(h + 1), 0);
        // Each row of the table has w + 1 entries. Row 0 and column 0 stay 0, so the edges need no
        // special case.
        const auto at = [w](int x, int y) { return size_t(y) * size_t(w + 1) + size_t(x); };
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QColor colour(photo.pixel(x, y));
                // In dark the wrong side is 128 and above, in light it is below 128: white in dark
                // gives true == true, black in light gives false == false, and both count as off.
                const bool off = (colour.lightness() >= 128) == dark() && !picture.contains(x, y)
                    && std::find(std::begin(accents), std::end(accents), colour) == std::end(accents);
                // The sums above and to the left both include the block that ends at (x, y), so it
                // is taken off once.
                sums[at(x + 1, y + 1)] = int(off) + sums[at(x, y + 1)] + sums[at(x + 1, y)] - sums[at(x, y)];
            }
        }
        for (int y = 0; y + side <= h; ++y) {
            for (int x = 0; x + side <= w; ++x) {
                // Four lookups count the off-scheme pixels of one square. In a photograph wholly
                // off the scheme, the square at (10, 20) gives 34*44 - 10*44 - 34*20 + 10*20 =
                // 576.
                const int off = sums[at(x + side, y + side)] - sums[at(x, y + side)] - sums[at(x + side, y)]
                    + sums[at(x, y)];
                // A single pixel on the scheme lowers the count to 575 and the square passes. The
                // colour reported is that of the top left pixel.
                if (off == side * side)
                    return QStringLiteral("(%1, %2): %3")
                        .arg(x)
                        .arg(y)
                        .arg(QColor(photo.pixel(x, y)).name())
                        .toStdString();
            }
        }
        return {};
    }

    void expectOnScheme(const char* what)
    {
        settle();
        const QImage photo = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const std::string area = offSchemeArea(photo);
        EXPECT_EQ(area, std::string()) << (dark() ? "dark: " : "light: ") << what << " at " << window->width()
                                       << "x" << window->height() << " is painted off the scheme at " << area;
        if (qEnvironmentVariableIsSet("QUORVALE_SCREENSHOT_DIR"))
            photo.save(QDir(qEnvironmentVariable("QUORVALE_SCREENSHOT_DIR"))
                           .filePath(QStringLiteral("%1-%2-%3.png")
                                         .arg(dark() ? "dark" : "light", what)
                                         .arg(window->width())));
    }
};

TEST_P(AppearancePhotographTest, EveryPartOfEveryScreenFollowsTheAppearance)
{
    for (const QSize size : { QSize(360, 640), QSize(1024, 720) }) {
        SCOPED_TRACE(size.width());
        application.reset();
        settle();
        launch(size);
        ASSERT_EQ(table()->numberOfRowsInAllSections(), 3);
        expectOnScheme("a list of three sounds");
        tapRow(1);
        expectOnScheme("a list with a sound marked");
        table()->showDropMessage(
            QStringLiteral("Only .wav and .mp3 files can be added. Nothing was copied."));
        expectOnScheme("a message over the list");
        openSettings();
        expectOnScheme("settings");
        click(find<UIBarButtonItem>("btnHelp"));
        expectOnScheme("help");
        click(find<UIBarButtonItem>("btnAbout"));
        expectOnScheme("the About alert");
        // The alert is closed first; the two steps back then lead from help through settings to
        // the list.
        click(window->findChild<UIAlertView*>()->findChild<QPushButton*>());
        goBack();
        goBack();
        // The scheme changed while the screens are up.
        ui::appearance::setScheme(dark() ? Scheme::Light : Scheme::Dark);
        // offSchemeArea() judges by the test's parameter and not by the scheme now set, so the
        // scheme must be back at the parameter before the check. What is tested is that screens
        // already built follow both changes.
        ui::appearance::setScheme(GetParam());
        expectOnScheme("a list after the scheme changed twice");
    }
}

// The last argument names the runs, which then end in /Light and /Dark instead of a number.
INSTANTIATE_TEST_SUITE_P(BothAppearances, AppearancePhotographTest,
    ::testing::Values(Scheme::Light, Scheme::Dark), [](const ::testing::TestParamInfo<Scheme>& shown) {
        return std::string(shown.param == Scheme::Dark ? "Dark" : "Light");
    });

} // namespace
