#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIViewController.h"

// The help screen: the help picture, and an About button whose alert points to
// the maker's page of other programs.
class HelpViewController : public UIViewController {
    Q_OBJECT
    Q_PROPERTY(UIImageView* imgHelp MEMBER imgHelp)

public:
    Q_INVOKABLE explicit HelpViewController(NSObject* parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

public slots:
    void showAbout();

private:
    UIImageView* imgHelp = nullptr;
};
