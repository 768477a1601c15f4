#pragma once

#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <QObject>
#include <memory>

// An idle twin of the application delegate: the same outlets, held the same way,
// and the same launch (the navigation stack into the window). Nothing in the
// program makes one.
class HelpViewDelegate : public QObject, public UIApplicationDelegate {
    Q_OBJECT
    Q_PROPERTY(UIWindow* window READ window WRITE setWindow)
    Q_PROPERTY(
        UINavigationController* navigationController READ navigationController WRITE setNavigationController)

public:
    Q_INVOKABLE explicit HelpViewDelegate(QObject* parent = nullptr);
    // Gives up the navigation stack, then the window.
    ~HelpViewDelegate() override;

    void applicationDidFinishLaunching(UIApplication* application) override;
    void applicationWillTerminate(UIApplication* application) override;

    UIWindow* window() const { return m_window.get(); }
    // Holds the new window and gives up the one before.
    void setWindow(UIWindow* window);
    UINavigationController* navigationController() const { return m_navigationController.get(); }
    void setNavigationController(UINavigationController* navigationController);

private:
    std::unique_ptr<UIWindow> m_window;
    std::unique_ptr<UINavigationController> m_navigationController;
};
