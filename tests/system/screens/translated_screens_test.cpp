// Every screen in every shipped language, offscreen at 360x640 as a user reaches
// it: the list with a sound playing and stopped, the message over the list after a
// refused drop, the sleep bar, the reveal, the settings with the sleep timer on
// (its fade's every choice and keeping the computer awake), the help and the
// About alert, and the mix: the saved mixes' screen empty and with a mix, a row's
// menu in and out of a mix, the mixed rows' level sliders, the Save mix dialog
// with its refusals, and the message for a saved mix whose sound is gone. Two faults are looked for. A text
// left in English: a text that a widget shows (its text, tooltip, accessible name or description) that is the
// same as in English, where the language's catalogue does not keep it so on
// purpose. A text cut off: a label or button given less width than its text needs
// (or, wrapped, less height), or a screen that needs more than 360 px. And the
// preferences file holds the same values in every language.

#include "ScreensFixture.h"
#include "platform/foundation/Translations.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UITextField.h"
#include "support/AudioFixtures.h"
#include "support/EventLoop.h"
#include "support/FakeSink.h"
#include "support/TranslationCatalogues.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <sndfile.h>

namespace {

const QStringList sounds = { QStringLiteral("Rain"), QStringLiteral("Ocean Waves"),
    QStringLiteral("Campfire"), QStringLiteral("Birdsong") };
// The name the walk saves its mix under, a name as a user gives it.
const QString mixName = QStringLiteral("Evening");

struct Shown {
    QString text;
    QPointer<QWidget> widget;
    bool laidOut = false; // a label's or button's own text, which must fit its place
};

// What the screens show, by screen, widget and property.
using ShownTexts = QMap<QString, Shown>;

// A widget's place in the window: object names, or class and position where a
// widget has none.
QString pathOf(const QWidget* widget, const QWidget* top)
{
    QStringList parts;
    for (const QWidget* at = widget; at && at != top; at = at->parentWidget()) {
        QString name = at->objectName();
        if (name.isEmpty()) {
            int index = 0;
            if (const QWidget* parent = at->parentWidget()) {
                for (const QObject* sibling : parent->children()) {
                    if (sibling == at)
                        break;
                    if (sibling->metaObject() == at->metaObject())
                        ++index;
                }
            }
            name = QString::fromLatin1(at->metaObject()->className()) + u'#' + QString::number(index);
        }
        parts.prepend(name);
    }
    return parts.join(u'/');
}

// A text that is the same in every language: the program's name, the sounds'
// names (file names), a saved mix's name, the address of the About alert, numbers
// and times.
bool sameInEveryLanguage(QString text)
{
    text.remove(QStringLiteral("Quorvale"));
    text.remove(mixName);
    text.remove(QStringLiteral(QUORVALE_ABOUT_URL));
    for (const QString& sound : sounds)
        text.remove(sound);
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

class TranslatedScreensTest : public ScreensTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        // Sounds that play, so that two of them make a mix; each plays into a fake sink.
        for (const QString& sound : sounds) {
            ASSERT_TRUE(testaudio::writeWav(soundFile(sound), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2,
                std::vector<double>(2 * 4410, 0.25)));
        }
        store(
            { .play = "1", .cplay = "1", .autoShutOff = "1", .seconds = "30", .minutes = "5", .delay = "1" });
        ASSERT_TRUE(elsewhere.isValid());
    }

    void TearDown() override
    {
        foundation::installTranslations(QLocale(QLocale::English, QLocale::UnitedStates));
        ScreensTest::TearDown();
    }

    QString soundFile(const QString& sound) const { return container.appDir() + u'/' + sound + ".wav"; }

    void collect(const QString& screen, ShownTexts& into)
    {
        settle();
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            if (!widget->isVisible())
                continue;
            const QString at = screen + u'/' + pathOf(widget, window) + u':';
            auto add = [&](const char* property, const QString& text, bool laidOut = false) {
                if (text.trimmed().isEmpty())
                    return;
                const Shown shown { text, widget, laidOut };
                into.insert(at + QLatin1String(property), shown);
                // Measured as shown: an alert's widgets are gone once it is dismissed.
                expectFits(shown, m_language + u' ' + at);
            };
            if (auto* label = qobject_cast<QLabel*>(widget))
                add("text", label->text(), true);
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                add("text", button->text(), true);
            if (auto* field = qobject_cast<QLineEdit*>(widget))
                add("placeholder", field->placeholderText());
            // Every item of a choice, not only the one chosen: the list opens with them all.
            if (auto* picker = qobject_cast<QComboBox*>(widget)) {
                for (int item = 0; item < picker->count(); ++item)
                    add(QByteArray("choice " + QByteArray::number(item)).constData(), picker->itemText(item),
                        true);
            }
            if (auto* menu = qobject_cast<QMenu*>(widget)) {
                const QList<QAction*> items = menu->actions();
                for (qsizetype item = 0; item < items.size(); ++item)
                    add(QByteArray("item " + QByteArray::number(item)).constData(), items.at(item)->text());
            }
            add("tooltip", widget->toolTip());
            if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget)) {
                add("accessible name", accessible->text(QAccessible::Name));
                add("accessible description", accessible->text(QAccessible::Description));
            }
        }
    }

    // The alert shown, other than the Save mix dialog (which a refusal's alert
    // covers and leaves open).
    UIAlertView* shownAlert() const
    {
        for (UIAlertView* alert : window->findChildren<UIAlertView*>()) {
            if (alert->isVisible() && alert->objectName() != QLatin1String("saveMixDialog"))
                return alert;
        }
        return nullptr;
    }
    UIAlertView* saveMixDialog() const
    {
        auto* dialog = window->findChild<UIAlertView*>(QStringLiteral("saveMixDialog"));
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }

    void dismissAlert()
    {
        UIAlertView* alert = shownAlert();
        ASSERT_NE(alert, nullptr);
        click(alert->findChild<QAbstractButton*>(QStringLiteral("alertButton0")));
    }

    // A drop that holds a file other than a sound, so the list says why it took none.
    void dropText()
    {
        const QString path = elsewhere.filePath(QStringLiteral("notes.txt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(path) });
        QWidget* surface = table()->viewport();
        const QPoint where = surface->rect().center();
        QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(surface, &enter);
        QDropEvent dropped(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(surface, &dropped);
        // The drop is looked at on a worker thread: the message comes when it is done
        // (later on a busy machine), and stays five seconds.
        EXPECT_TRUE(eventually(
            [&] {
                auto* message = table()->findChild<QLabel*>(QStringLiteral("dropMessage"));
                return message && message->isVisible();
            },
            10000))
            << "the refused drop said nothing";
    }

    QPoint rowCenter(UITableView* list, int row)
    {
        list->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow_inSection(row, 0));
        UITableViewCell* cell = list->cellForRowAtIndexPath(NSIndexPath::indexPathForRow_inSection(row, 0));
        EXPECT_NE(cell, nullptr);
        return cell ? cell->geometry().center() : QPoint();
    }
    void ctrlClickRow(int row)
    {
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCenter(table(), row));
        settle();
    }
    // The row's menu as a right click opens it, its texts collected, then closed.
    void collectMenu(UITableView* list, int row, const QString& screen, ShownTexts& into)
    {
        const QPoint at = rowCenter(list, row);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list->viewport(), &event);
        settle();
        QMenu* menu = list->findChild<QMenu*>(QStringLiteral("rowMenu"));
        ASSERT_NE(menu, nullptr) << screen.toStdString();
        collect(screen, into);
        menu->close();
        settle();
    }
    // The name typed into the Save mix dialog, and Return.
    void typeMixName(const QString& name)
    {
        UIAlertView* dialog = saveMixDialog();
        ASSERT_NE(dialog, nullptr);
        UITextField* field = dialog->textFieldAtIndex(0);
        ASSERT_NE(field, nullptr);
        field->clear();
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
        settle();
    }

    // The mix's screens and messages, from the list with nothing playing.
    void walkTheMix(ShownTexts& shown)
    {
        if (root->audioPlayer()) // Random's sound plays on
            click(find<UIBarButtonItem>("btnStop"));
        ASSERT_EQ(root->audioPlayer(), nullptr);
        click(find<UIBarButtonItem>("btnMixes"));
        collect(QStringLiteral("no mixes"), shown);
        goBack();

        ctrlClickRow(0);
        ctrlClickRow(2);
        ASSERT_EQ(root->mix().sounds().size(), 2u);
        collect(QStringLiteral("mix"), shown); // the level sliders and Save mix
        collectMenu(table(), 0, QStringLiteral("menu of a mixed row"), shown);
        collectMenu(table(), 1, QStringLiteral("menu of a row"), shown);

        click(find<UIBarButtonItem>("btnSaveMix"));
        collect(QStringLiteral("save mix"), shown);
        typeMixName(QString()); // refused: no name
        ASSERT_NE(shownAlert(), nullptr);
        collect(QStringLiteral("no name"), shown);
        dismissAlert();
        typeMixName(mixName);
        ASSERT_EQ(saveMixDialog(), nullptr);
        click(find<UIBarButtonItem>("btnSaveMix"));
        typeMixName(mixName); // refused: the name is taken
        ASSERT_NE(shownAlert(), nullptr);
        collect(QStringLiteral("name taken"), shown);
        dismissAlert();
        ASSERT_NE(saveMixDialog(), nullptr);
        click(saveMixDialog()->findChild<QAbstractButton*>(QStringLiteral("alertButton1"))); // Cancel
        ASSERT_EQ(saveMixDialog(), nullptr);

        // The saved mix played again after one of its sounds went away.
        const QString gone = root->mix().sounds().front().name;
        click(find<UIBarButtonItem>("btnStop"));
        click(find<UIBarButtonItem>("btnMixes"));
        auto* mixes = find<UITableView>("tblMixes");
        ASSERT_NE(mixes, nullptr);
        collect(QStringLiteral("mixes"), shown);
        collectMenu(mixes, 0, QStringLiteral("menu of a mix"), shown);
        const QString keptAside = elsewhere.filePath(gone + ".wav");
        ASSERT_TRUE(QFile::rename(soundFile(gone), keptAside));
        QTest::mouseClick(mixes->viewport(), Qt::LeftButton, {}, rowCenter(mixes, 0));
        settle();
        EXPECT_EQ(root->mix().sounds().size(), 1u); // the other plays on, with a message
        collect(QStringLiteral("sound gone from a mix"), shown);
        EXPECT_TRUE(QFile::rename(keptAside, soundFile(gone)));
        click(find<UIBarButtonItem>("btnStop"));
    }

    // Every screen in the installed language, as a user reaches it.
    ShownTexts walk()
    {
        ShownTexts shown;
        launch(QSize(360, 640));
        if (HasFatalFailure())
            return shown;
        EXPECT_EQ(window->width(), 360);
        tapRow(1);
        // The shut-off is pending and the sound loops: the sleep bar is shown, with
        // the time left and five more minutes.
        QWidget* sleepBar = find<QWidget>("sleepBar");
        EXPECT_TRUE(sleepBar && sleepBar->isVisible());
        collect(QStringLiteral("list"), shown);
        dropText();
        collect(QStringLiteral("refused drop"), shown);
        // The message would stay five seconds, over however many screens a language
        // takes to walk in that time: it is taken away once read, so that every
        // language's later screens are read as they are without it.
        if (auto* message = table()->findChild<QLabel*>(QStringLiteral("dropMessage")))
            message->hide();
        click(find<UIBarButtonItem>("btnStop"));
        collect(QStringLiteral("stopped"), shown);

        click(find<UIBarButtonItem>("btnRandom"));
        EXPECT_TRUE(eventually([&] { return shownAlert() != nullptr; }, 10000));
        collect(QStringLiteral("reveal"), shown);
        dismissAlert();

        openSettings();
        collect(QStringLiteral("settings"), shown);
        // A switch changed, stored at once; the rest stored on the way back.
        click(find<UISwitch>("swtContinousPlay"));
        click(find<UIBarButtonItem>("btnHelp"));
        collect(QStringLiteral("help"), shown);
        click(find<UIBarButtonItem>("btnAbout"));
        collect(QStringLiteral("about"), shown);
        dismissAlert();
        EXPECT_EQ(window->width(), 360);
        EXPECT_LE(window->minimumSizeHint().width(), 360);
        goBack();
        goBack();
        settle();
        walkTheMix(shown);
        return shown;
    }

    // The text has the room it needs where the screen puts it.
    void expectFits(const Shown& shown, const QString& where)
    {
        QWidget* widget = shown.widget;
        if (!widget || !shown.laidOut)
            return;
        const std::string what = (where + QStringLiteral(" \"") + shown.text + u'"').toStdString();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->wordWrap())
                EXPECT_LE(label->heightForWidth(label->width()), label->height()) << what;
            else
                EXPECT_LE(label->minimumSizeHint().width(), label->width()) << what;
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_LE(button->sizeHint().width(), button->width()) << what;
        } else if (auto* picker = qobject_cast<QComboBox*>(widget)) {
            // As wide as its longest choice, where the screen gives it the room.
            EXPECT_LE(picker->sizeHint().width(), picker->width()) << what;
        }
        const QPoint right = widget->mapTo(window, QPoint(widget->width() - 1, 0));
        EXPECT_LT(right.x(), window->width()) << what << " reaches past the window";
    }

    QTemporaryDir elsewhere;
    testaudio::ChosenFakeSinks sinks;
    QString m_language = QStringLiteral("en");
};

TEST_P(TranslatedScreensTest, EveryScreenShowsItsTextsTranslatedAndWhole)
{
    const QString language = GetParam();
    ASSERT_EQ(foundation::installTranslations(QLocale(QLocale::English, QLocale::UnitedStates)), QString());
    const ShownTexts english = walk();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList storedInEnglish = storedRow();
    application.reset();
    settle();
    ASSERT_GT(english.size(), 40);
    ASSERT_EQ(storedInEnglish.size(), 7);
    EXPECT_EQ(storedInEnglish.at(1), QStringLiteral("0")); // the guessing game, turned off
    ASSERT_TRUE(QFile::remove(container.databaseFile()));
    store({ .play = "1", .cplay = "1", .autoShutOff = "1", .seconds = "30", .minutes = "5", .delay = "1" });

    m_language = language;
    ASSERT_EQ(foundation::installTranslations(QLocale(language)), language);
    const ShownTexts translated = walk();
    ASSERT_FALSE(HasFatalFailure());
    // The preferences file holds the same values whatever the language.
    EXPECT_EQ(storedRow(), storedInEnglish);
    const TsFile ts = readTsFile(tsPath(language));
    ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();

    int compared = 0;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const std::string where = it.key().toStdString();
        const auto found = translated.constFind(it.key());
        if (found == translated.cend()) {
            ADD_FAILURE() << where << ": \"" << it->text.toStdString() << "\" is not shown in "
                          << language.toStdString();
            continue;
        }
        ++compared;
        if (found->text != it->text || sameInEveryLanguage(it->text))
            continue;
        // The same as in English: only where the catalogue says so (a word that is
        // the same in the language, as "Pause" in German).
        const bool kept
            = std::any_of(ts.messages.cbegin(), ts.messages.cend(), [&](const TsMessage& message) {
                  return message.type.isEmpty() && message.source == it->text
                      && message.translation == it->text;
              });
        EXPECT_TRUE(kept) << where << ": \"" << it->text.toStdString() << "\" is left in English in "
                          << language.toStdString();
    }
    EXPECT_EQ(compared, english.size());
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, TranslatedScreensTest, ::testing::ValuesIn(shippedLanguages()),
    [](const ::testing::TestParamInfo<QString>& shown) { return shown.param.toStdString(); });

} // namespace
