#include "system/shell/HelpViewDelegate.h"

HelpViewDelegate::HelpViewDelegate(QObject* parent)
    : QObject(parent)
{
}

HelpViewDelegate::~HelpViewDelegate()
{
    m_navigationController.reset();
    m_window.reset();
}

void HelpViewDelegate::applicationDidFinishLaunching(UIApplication*)
{
    QWidget* stack = m_navigationController ? m_navigationController->view() : nullptr;
    if (!m_window)
        return;
    m_window->addSubview(stack);
    m_window->makeKeyAndVisible();
}

void HelpViewDelegate::applicationWillTerminate(UIApplication*)
{
}

void HelpViewDelegate::setWindow(UIWindow* window)
{
    if (window != m_window.get())
        m_window.reset(window);
}

void HelpViewDelegate::setNavigationController(UINavigationController* navigationController)
{
    if (navigationController != m_navigationController.get())
        m_navigationController.reset(navigationController);
}
