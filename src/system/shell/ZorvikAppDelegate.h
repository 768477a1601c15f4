#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <memory>

// The application delegate: once launching has finished it puts the navigation
// stack, whose root is the main list screen, into the window. Its outlets are
// connected by the main window description, and it holds what they name.
class ZorvikAppDelegate : public NSObject, public UIApplicationDelegate {
    Q_OBJECT
    Q_PROPERTY(UIWindow* window READ window WRITE setWindow)
    Q_PROPERTY(
        UINavigationController* navigationController READ navigationController WRITE setNavigationController)

public:
    Q_INVOKABLE explicit ZorvikAppDelegate(NSObject* parent = nullptr);
    // Gives up the navigation stack, then the window.
    ~ZorvikAppDelegate() override;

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
