#include "system/shell/SettingsDelegate.h"

SettingsDelegate::SettingsDelegate(QObject* parent)
    : QObject(parent)
{
}

SettingsDelegate::~SettingsDelegate()
{
    m_navigationController.reset();
    m_window.reset();
}

void SettingsDelegate::applicationDidFinishLaunching(UIApplication*)
{
}

void SettingsDelegate::applicationWillTerminate(UIApplication*)
{
}

void SettingsDelegate::setWindow(UIWindow* window)
{
    if (window != m_window.get())
        m_window.reset(window);
}

void SettingsDelegate::setNavigationController(UINavigationController* navigationController)
{
    if (navigationController != m_navigationController.get())
        m_navigationController.reset(navigationController);
}
