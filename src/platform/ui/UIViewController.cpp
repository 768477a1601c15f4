/*
 * Builds a screen's view on first use and owns it. view() calls loadView unless a view was already
 * supplied, falls back to an empty widget, then runs viewDidLoad.
 */
#include "platform/ui/UIViewController.h"

#include "platform/ui/ScreenDescription.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UINavigationItem.h"

UIViewController::UIViewController(QObject* parent)
    : QObject(parent)
{
}

UIViewController::~UIViewController()
{
    delete m_view.data();
}

UIViewController* UIViewController::initWithNibName_bundle(const QString& nibName, NSBundle*)
{
    m_nibName = nibName;
    return this;
}

QWidget* UIViewController::view()
{
    if (!m_viewLoaded) {
        // Set before loading, so a call to view() from loadView or viewDidLoad does not start the
        // loading again.
        m_viewLoaded = true;
        if (!m_view)
            loadView();
        if (!m_view)
            m_view = new QWidget;
        viewDidLoad();
    }
    return m_view;
}

void UIViewController::loadView()
{
    if (std::unique_ptr<QWidget> loaded = ui::loadScreenDescription(m_nibName)) {
        m_view = loaded.release();
        ui::connectToOwner(m_view, this);
    }
}

void UIViewController::setView(QWidget* view)
{
    if (view != m_view)
        delete m_view.data();
    m_view = view;
}

void UIViewController::takeViewFromDescription(QWidget* view)
{
    delete m_view.data();
    m_view = view;
    // With the flag down and a view present, the next view() skips loadView but still runs
    // viewDidLoad.
    m_viewLoaded = false;
    ui::connectToOwner(view, this);
}

void UIViewController::viewDidLoad()
{
}

void UIViewController::viewWillAppear(bool)
{
}

void UIViewController::didReceiveMemoryWarning()
{
}

UINavigationItem* UIViewController::navigationItem()
{
    if (!m_navigationItem)
        m_navigationItem = new UINavigationItem(this);
    return m_navigationItem;
}
