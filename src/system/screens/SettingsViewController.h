#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPickerView.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UISwitch.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIViewController.h"

// The settings screen: the engine, continuous play with its reveal delay, and the
// auto shut-off with its minutes and seconds. The switches are stored at once; the
// sliders and the delay only change the shared state, which the main screen
// stores when it next appears.
class SettingsViewController : public UIViewController, public UITextFieldDelegate {
    Q_OBJECT
    Q_PROPERTY(UILabel* lblMinutes MEMBER lblMinutes)
    Q_PROPERTY(UILabel* lblSeconds MEMBER lblSeconds)
    Q_PROPERTY(UILabel* lblTime MEMBER lblTime)
    Q_PROPERTY(UISlider* sdrMinutes MEMBER sdrMinutes)
    Q_PROPERTY(UISlider* sdrSeconds MEMBER sdrSeconds)
    Q_PROPERTY(UISwitch* swtAutoShutOff MEMBER swtAutoShutOff)
    Q_PROPERTY(UISwitch* swtContinousPlay MEMBER swtContinousPlay)
    Q_PROPERTY(UISwitch* swtPlayAudio MEMBER swtPlayAudio)
    Q_PROPERTY(UITextField* txtDelay MEMBER txtDelay)
    // Beyond the specified controls: the sleep timer's fade and keeping awake.
    Q_PROPERTY(UIPickerView* pikFadeOut MEMBER pikFadeOut)
    Q_PROPERTY(UISwitch* swtKeepAwake MEMBER swtKeepAwake)

public:
    Q_INVOKABLE explicit SettingsViewController(NSObject* parent = nullptr);

    void viewDidLoad() override;
    bool textFieldShouldReturn(UITextField* textField) override;

public slots:
    void onPlayAudio();
    void onContinousPlay();
    void onAutoShutOff();
    void onDelay();
    void onMinutes();
    void onSeconds();
    void onHelp();
    // Added: stored at once in the sleep timer's own table, never in `pref`.
    void onFadeOut();
    void onKeepAwake();

private:
    void showAutoShutOffControls(bool shown);

    // The fields, in their declared order.
    UILabel* lblMinutes = nullptr;
    UILabel* lblSeconds = nullptr;
    UILabel* lblTime = nullptr;
    UISlider* sdrMinutes = nullptr;
    UISlider* sdrSeconds = nullptr;
    UISwitch* swtAutoShutOff = nullptr;
    UISwitch* swtContinousPlay = nullptr;
    UISwitch* swtPlayAudio = nullptr;
    UITextField* txtDelay = nullptr;
    float seconds = 0;
    float minutes = 0;
    UIPickerView* pikFadeOut = nullptr;
    UISwitch* swtKeepAwake = nullptr;
};
