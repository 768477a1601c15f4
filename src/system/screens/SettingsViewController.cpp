/*
 * Loads the settings into the controls once, then lets each control's slot carry a change back
 * out. The slots take three routes: preference switches run an SQL-style statement straight away,
 * the fade and keep-awake controls go through their own store functions, and the sliders and delay
 * field just assign shared variables. The switch slots do not assign strPlay, strAuto or strCPlay
 * themselves, so code that needs the new value must not expect it from here.
 */
#include "system/screens/SettingsViewController.h"

#include "platform/desktop/KeepAwake.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UINavigationItem.h"
#include "system/preferences/NightSettings.h"
#include "system/preferences/PreferencesDatabase.h"
#include "system/screens/HelpViewController.h"
#include "system/shell/SharedState.h"

using foundation::formatRounded;
using foundation::formatText;
using foundation::integerValue;
using foundation::isOn;

SettingsViewController::SettingsViewController(NSObject* parent)
    : UIViewController(parent)
{
}

// The row is read through processRow2 before any control is set, because the rest of the method
// takes its values from the shared strings. The time label is written twice, and the text from
// strMinutes and strSeconds is the one that remains.
void SettingsViewController::viewDidLoad()
{
    UIViewController::viewDidLoad();
    navigationItem()->setTitle(tr("Settings"));
    lblTime->setText(QStringLiteral("%1:%2").arg(formatText(tHoldM), formatText(tHoldS)));
    preferences::readRow(processRow2);
    lblTime->setText(QStringLiteral("%1:%2").arg(formatText(strMinutes), formatText(strSeconds)));

    swtPlayAudio->setOn(isOn(strPlay));

    if (isOn(strAuto)) {
        lblTime->setHidden(false);
        swtAutoShutOff->setOn(true);
        sdrMinutes->setHidden(false);
        sdrSeconds->setHidden(false);
        lblSeconds->setHidden(false);
        lblMinutes->setHidden(false);
    } else {
        lblTime->setHidden(true);
        swtAutoShutOff->setOn(false);
        sdrMinutes->setHidden(true);
        sdrSeconds->setHidden(true);
        lblSeconds->setHidden(true);
        lblMinutes->setHidden(true);
    }

    // When the switch is off the delay field is left unfilled; onContinousPlay fills it before
    // showing it.
    if (isOn(strCPlay)) {
        swtContinousPlay->setOn(true);
        txtDelay->setHidden(false);
        txtDelay->setText(formatText(strDelay));
    } else {
        swtContinousPlay->setOn(false);
        txtDelay->setHidden(true);
    }

    // An added step after the specified ones: the sleep timer's own settings, as the
    // program holds them (read from their table when the list screen loaded).
    const preferences::NightSettings& night = preferences::nightSettings();
    // The enumerator's number doubles as the row number, so the picker's rows must stay in the
    // order of FadeOut. Both added controls may be absent, unlike the ones above, which are used
    // without a test.
    if (pikFadeOut)
        pikFadeOut->selectRow(static_cast<int>(night.fadeOut));
    if (swtKeepAwake)
        swtKeepAwake->setOn(night.keepAwake);
}

// The fade's length applies from the next tap on; a fade under way keeps its own.
void SettingsViewController::onFadeOut()
{
    const int row = pikFadeOut->selectedRow();
    // Keeps the cast below within the enumeration: a negative row, or one past WholeTimer, is
    // dropped. WholeTimer therefore has to remain the last enumerator.
    if (row < 0 || row > static_cast<int>(preferences::FadeOut::WholeTimer))
        return;
    preferences::storeFadeOut(dbPath.value_or(QString()), static_cast<preferences::FadeOut>(row));
}

// Takes effect at once: turned off while a sound plays, the computer may suspend
// from now; turned on, it is kept awake from now.
void SettingsViewController::onKeepAwake()
{
    const bool on = swtKeepAwake->isOn();
    preferences::storeKeepAwake(dbPath.value_or(QString()), on);
    desktop::KeepAwake::shared().setEnabled(on);
}

// Covers the same five controls that viewDidLoad shows or hides, so a control added to one belongs
// in the other.
void SettingsViewController::showAutoShutOffControls(bool shown)
{
    lblTime->setHidden(!shown);
    sdrMinutes->setHidden(!shown);
    sdrSeconds->setHidden(!shown);
    lblSeconds->setHidden(!shown);
    lblMinutes->setHidden(!shown);
}

void SettingsViewController::onAutoShutOff()
{
    const bool on = swtAutoShutOff->isOn();
    showAutoShutOffControls(on);
    preferences::executeStatement(preferences::switchStatement(preferences::Switch::AutoShutOff, on));
}

void SettingsViewController::onPlayAudio()
{
    const bool on = swtPlayAudio->isOn();
    preferences::executeStatement(preferences::switchStatement(preferences::Switch::PlayAudio, on));
}

void SettingsViewController::onContinousPlay()
{
    const bool on = swtContinousPlay->isOn();
    if (on) {
        txtDelay->setHidden(false);
        txtDelay->setText(formatText(strDelay));
    } else {
        txtDelay->setHidden(true);
    }
    preferences::executeStatement(preferences::switchStatement(preferences::Switch::ContinousPlay, on));
}

// Caps the delay, then refuses zero: "12000" is kept as "9999", while "0" leaves strDelay
// untouched. Random uses the number as seconds before the reveal, so the cap is about 2 h 47 min.
void SettingsViewController::onDelay()
{
    QString delay = formatText(txtDelay->text());
    if (integerValue(delay) > 9999)
        delay = QStringLiteral("9999");
    if (integerValue(delay) == 0)
        return; // the previous delay stays, an absent one included
    strDelay = delay;
}

bool SettingsViewController::textFieldShouldReturn(UITextField* textField)
{
    textField->resignFirstResponder();
    return false;
}

// The member keeps the slider's unrounded value; rounding happens only in the text for tHoldM and
// the label.
void SettingsViewController::onMinutes()
{
    minutes = sdrMinutes->value();
    tHoldM = formatRounded(double(minutes));
    lblTime->setText(QStringLiteral("%1:%2").arg(
        formatRounded(double(sdrMinutes->value())), formatRounded(double(seconds))));
}

void SettingsViewController::onSeconds()
{
    seconds = sdrSeconds->value();
    tHoldS = formatRounded(double(seconds));
    lblTime->setText(QStringLiteral("%1:%2").arg(
        formatRounded(double(minutes)), formatRounded(double(sdrSeconds->value()))));
}

void SettingsViewController::onHelp()
{
    navTitle = tr("Help Menu");
    UINavigationController* stack = navigationController();
    if (!stack)
        return;
    // The nib name is set before the push, and the stack then owns the screen, so help must not be
    // used after the move.
    auto help = std::make_unique<HelpViewController>();
    help->initWithNibName_bundle(QStringLiteral("HelpView"), nullptr);
    stack->pushViewController_animated(std::move(help), true);
}
