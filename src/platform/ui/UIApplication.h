#pragma once

#include <QObject>
#include <memory>
#include <vector>

class UIApplication;
class UIWindow;

// What the application tells its delegate.
class UIApplicationDelegate {
public:
    virtual ~UIApplicationDelegate() = default;
    virtual void applicationDidFinishLaunching(UIApplication* application) = 0;
    virtual void applicationWillTerminate(UIApplication* application) = 0;
};

// The running application: it made the main window description's objects and
// holds the delegate taken from it.
class UIApplication : public QObject {
    Q_OBJECT

public:
    ~UIApplication() override;

    static UIApplication* sharedApplication();
    UIApplicationDelegate* delegate() const;

    // UIApplicationMain without its loop (tests call it alone): loads the main
    // window description "MainWindow", makes its objects (the window, each screen
    // with its view, their navigation stacks and the application delegate; the
    // delegate's outlets take the objects of their names and hold them), and tells
    // the delegate that launching has finished. There is only the standard
    // application class; with no delegate class name the description's is used.
    static std::unique_ptr<UIApplication> launch(
        const char* principalClassName, const char* delegateClassName);

    // Tells the delegate that the application is about to end.
    void terminate();

private:
    UIApplication();

    std::unique_ptr<QObject> m_delegate;
    // Objects of the description that no outlet took; they live as long as the
    // application.
    std::vector<std::unique_ptr<QObject>> m_unclaimed;
    std::unique_ptr<UIWindow> m_unclaimedWindow;
    bool m_terminated = false;
};

// Runs the application: the Qt application object (made here unless the caller
// made it), the launch, then the event loop until the last window closes. Answers
// the loop's exit status.
int UIApplicationMain(int argc, char* argv[], const char* principalClassName, const char* delegateClassName);
