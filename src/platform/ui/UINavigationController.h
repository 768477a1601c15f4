#pragma once

#include "platform/ui/UIViewController.h"

#include <QPointer>
#include <memory>
#include <vector>

class QLabel;
class QToolButton;
class QVariantAnimation;

// A stack of screens under a navigation bar. The bar shows the top screen's title
// and right-hand button, and, above the bottom screen, a back control (also
// Escape and Alt+Left) that pops the top screen. The stack owns its screens: a
// pushed screen is held until the back control pops it, then deleted.
class UINavigationController : public UIViewController {
    Q_OBJECT

public:
    explicit UINavigationController(QObject* parent = nullptr);
    ~UINavigationController() override;

    UINavigationController* initWithRootViewController(std::unique_ptr<UIViewController> root);

    // Puts the screen on top: its view is loaded (viewDidLoad), it is told it
    // will appear, and it slides in from the right when animated.
    void pushViewController_animated(std::unique_ptr<UIViewController> controller, bool animated);
    // Takes the top screen off (never the bottom one): the screen below is told
    // it will appear and comes back; the popped screen is deleted afterwards.
    void popViewControllerAnimated(bool animated);

    UIViewController* topViewController() const;
    std::vector<UIViewController*> viewControllers() const;

    // The navigation bar's title label and back control, for assistive technology
    // and tests.
    QLabel* titleLabel() const { return m_title; }
    QToolButton* backButton() const { return m_back; }
    bool isTransitioning() const;

protected:
    void loadView() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildView();
    void updateBar();
    void layoutBar();
    void layoutContent();
    void transition(UIViewController* from, UIViewController* to, bool forward, bool animated);
    void finishTransition();
    void endEditing(UIViewController* leaving);
    void focusFirstControl(UIViewController* controller);

    std::vector<std::unique_ptr<UIViewController>> m_stack;
    QWidget* m_container = nullptr;
    QWidget* m_bar = nullptr;
    QWidget* m_content = nullptr;
    QLabel* m_title = nullptr;
    QToolButton* m_back = nullptr;
    QPointer<QWidget> m_shownRight;
    QPointer<QVariantAnimation> m_animation;
    QPointer<QWidget> m_leaving;
    bool m_appeared = false;
};
