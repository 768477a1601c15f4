/*
 * Sets up the help screen's navigation bar once on loading, refreshes its title on each
 * appearance, and answers the About button with an alert.
 */
#include "system/screens/HelpViewController.h"

#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UINavigationItem.h"
#include "system/shell/SharedState.h"

HelpViewController::HelpViewController(NSObject* parent)
    : UIViewController(parent)
{
}

void HelpViewController::viewDidLoad()
{
    UIViewController::viewDidLoad();
    navigationItem()->setTitle(foundation::formatText(navTitle));
    // Made here and not in viewWillAppear(), so that coming back to the screen does not build
    // another button.
    auto* about = (new UIBarButtonItem)
                      ->initWithTitle_style_target_action(
                          tr("About"), UIBarButtonItemStylePlain, this, &HelpViewController::showAbout);
    about->setObjectName(QStringLiteral("btnAbout"));
    about->setToolTip(tr("About Quorvale and other programs"));
    navigationItem()->setRightBarButtonItem(about);
}

void HelpViewController::viewWillAppear(bool animated)
{
    // navTitle is read again, so a text changed since loading shows; it is set before the base
    // class handles the appearance.
    navigationItem()->setTitle(foundation::formatText(navTitle));
    UIViewController::viewWillAppear(animated);
}

// The alert has no delegate, so nothing here learns when it is dismissed.
void HelpViewController::showAbout()
{
    // The address is a build setting (QUORVALE_ABOUT_URL), chosen in one place.
    auto* alert
        = (new UIAlertView)
              ->initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(tr("Other cool programs:"),
                  QStringLiteral("\n") + QStringLiteral(QUORVALE_ABOUT_URL), nullptr, tr("Ok"));
    alert->show();
}
