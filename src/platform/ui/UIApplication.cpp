/*
 * Turns the main window description into live objects, hands them to the application delegate and
 * runs the event loop around them. Launching goes in a fixed order: load the window, make a screen
 * for each view that names a class, make the delegate, fill its outlets by object name, then tell
 * it that launching has finished. Each object has one owner throughout: the local pointers first,
 * then either the delegate's outlet or the application.
 */
#include "platform/ui/UIApplication.h"

#include "platform/foundation/Diagnostic.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/ScreenDescription.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <QApplication>
#include <QMetaProperty>

namespace {
UIApplication* theApplication = nullptr;
}

UIApplication::UIApplication()
{
    theApplication = this;
}

// The shared pointer is cleared last, so sharedApplication still answers while these objects are
// destroyed, though delegate() is already null by then. The test at the end leaves alone a newer
// application that has taken the place.
UIApplication::~UIApplication()
{
    // The delegate gives up what its outlets hold; then whatever no one took.
    m_delegate.reset();
    while (!m_unclaimed.empty())
        m_unclaimed.pop_back();
    m_unclaimedWindow.reset();
    if (theApplication == this)
        theApplication = nullptr;
}

UIApplication* UIApplication::sharedApplication()
{
    return theApplication;
}

// The delegate is held as a QObject, which the delegate interface is not, so a cross cast is
// needed. It gives null for a class without the interface, and callers then skip their notice.
UIApplicationDelegate* UIApplication::delegate() const
{
    return dynamic_cast<UIApplicationDelegate*>(m_delegate.get());
}

std::unique_ptr<UIApplication> UIApplication::launch(const char*, const char* delegateClassName)
{
    std::unique_ptr<UIApplication> application(new UIApplication);

    std::unique_ptr<QWidget> description = ui::loadScreenDescription(QStringLiteral("MainWindow"));
    // If the root is not a UIWindow, the description keeps ownership and the tree is deleted when
    // launch returns.
    std::unique_ptr<UIWindow> window(qobject_cast<UIWindow*>(description.get()));
    if (window)
        description.release();

    // Each screen of the description takes its view; a screen that heads a
    // navigation stack goes into it.
    std::vector<std::unique_ptr<QObject>> objects;
    if (window) {
        for (QWidget* view : window->findChildren<QWidget*>()) {
            const QString className = view->property("controller").toString();
            if (className.isEmpty())
                continue;
            std::unique_ptr<QObject> object(ui::createObjectOfClass(className));
            auto* controller = qobject_cast<UIViewController*>(object.get());
            if (!controller) {
                foundation::diagnostic() << "main window description: no screen class" << className;
                continue;
            }
            object.release();
            std::unique_ptr<UIViewController> screen(controller);
            screen->setObjectName(view->objectName());
            view->setParent(nullptr);
            screen->takeViewFromDescription(view);
            const QString stackName = view->property("navigationController").toString();
            // Outlets are matched against the names in objects. A screen that heads a stack is not
            // listed there itself: only the stack's name can be claimed.
            if (stackName.isEmpty()) {
                objects.push_back(std::move(screen));
                continue;
            }
            auto stack = std::make_unique<UINavigationController>();
            stack->setObjectName(stackName);
            stack->initWithRootViewController(std::move(screen));
            objects.push_back(std::move(stack));
        }
    }

    const QString delegateClass = delegateClassName ? QString::fromLatin1(delegateClassName)
        : window                                    ? window->property("applicationDelegate").toString()
                                                    : QString();
    application->m_delegate.reset(ui::createObjectOfClass(delegateClass));
    if (QObject* delegate = application->m_delegate.get()) {
        const QMetaObject* meta = delegate->metaObject();
        // Starting at propertyOffset leaves out inherited properties, so only those the delegate's
        // own class declares count as outlets.
        for (int index = meta->propertyOffset(); index < meta->propertyCount(); ++index) {
            const QMetaProperty outlet = meta->property(index);
            if (!(outlet.metaType().flags() & QMetaType::PointerToQObject))
                continue;
            if (window && window->objectName() == QLatin1String(outlet.name())) {
                if (outlet.write(delegate, QVariant::fromValue(static_cast<QObject*>(window.get()))))
                    window.release();
                continue;
            }
            // An object is released only after a successful write, which passes it to the
            // delegate. If the property has another type the write fails and the object stays
            // here, to be kept as unclaimed. A released entry is null and is skipped for later
            // outlets.
            for (auto& object : objects) {
                if (object && object->objectName() == QLatin1String(outlet.name())
                    && outlet.write(delegate, QVariant::fromValue(object.get())))
                    object.release();
            }
        }
    }
    for (auto& object : objects) {
        if (object)
            application->m_unclaimed.push_back(std::move(object));
    }
    application->m_unclaimedWindow = std::move(window);

    if (UIApplicationDelegate* delegate = application->delegate())
        delegate->applicationDidFinishLaunching(application.get());
    return application;
}

void UIApplication::terminate()
{
    if (m_terminated)
        return;
    // Set before the call, so that the delegate hears this once, although both aboutToQuit and
    // UIApplicationMain call terminate.
    m_terminated = true;
    if (UIApplicationDelegate* delegate = this->delegate())
        delegate->applicationWillTerminate(this);
}

int UIApplicationMain(int argc, char* argv[], const char* principalClassName, const char* delegateClassName)
{
    std::unique_ptr<QApplication> ownApplication;
    if (!QApplication::instance())
        ownApplication = std::make_unique<QApplication>(argc, argv);
    std::unique_ptr<UIApplication> application = UIApplication::launch(principalClassName, delegateClassName);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, application.get(), &UIApplication::terminate);
    const int status = QApplication::exec();
    application->terminate();
    // The windows and screens have to go while the QApplication still exists.
    application.reset();
    return status;
}
