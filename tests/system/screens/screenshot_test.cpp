#include "ScreensFixture.h"
#include "platform/ui/UIAlertView.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>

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
        EXPECT_TRUE(image.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        return image;
    }

    // How many pixels of a widget's place in the photograph match.
    template <class Match> int pixels(const QImage& image, const QWidget* widget, Match match) const
    {
        const QRect area
            = QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()).intersected(image.rect());
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += match(QColor(image.pixel(x, y))) ? 1 : 0;
        }
        return count;
    }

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
    ASSERT_EQ(table()->visibleCells().size(), 4);
    for (UITableViewCell* cell : table()->visibleCells()) {
        EXPECT_GT(pixels(list, cell, ink), 30) << cell->text().toStdString();
        EXPECT_EQ(pixels(list, cell, accent), 0) << cell->text().toStdString();
    }
    EXPECT_GT(pixels(list, find<UIBarButtonItem>("btnRandom"), accent), 500);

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
    find<QScrollArea>("settingsScroll")->ensureWidgetVisible(find<QWidget>("sdrSeconds"));
    settings = photograph(QStringLiteral("settings-timer"));
    EXPECT_GT(find<QWidget>("timerCard")->height(), heightOff + 100);
    EXPECT_GT(pixels(settings, find<QWidget>("swtAutoShutOff"), accent), 100);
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

} // namespace
