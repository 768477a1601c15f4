#include "system/shell/ZorvikAppDelegate.h"

ZorvikAppDelegate::ZorvikAppDelegate(NSObject* parent)
    : NSObject(parent)
{
}

ZorvikAppDelegate::~ZorvikAppDelegate()
{
    m_navigationController.reset();
    m_window.reset();
}

void ZorvikAppDelegate::applicationDidFinishLaunching(UIApplication*)
{
    QWidget* stack = m_navigationController ? m_navigationController->view() : nullptr;
    if (!m_window)
        return;
    m_window->addSubview(stack);
    m_window->makeKeyAndVisible();
}

void ZorvikAppDelegate::applicationWillTerminate(UIApplication*)
{
    // Nothing is stored at the end: the switches are stored when changed, the rest
    // when the main screen appears.
}

void ZorvikAppDelegate::setWindow(UIWindow* window)
{
    if (window != m_window.get())
        m_window.reset(window);
}

void ZorvikAppDelegate::setNavigationController(UINavigationController* navigationController)
{
    if (navigationController != m_navigationController.get())
        m_navigationController.reset(navigationController);
}
