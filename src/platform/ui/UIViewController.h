#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class NSBundle;
class UINavigationController;
class UINavigationItem;

// A screen: a controller that owns its view. The view is made on first use, from
// the screen description named at initWithNibName_bundle (or handed over by the
// main window description), with the controller's outlets and actions connected;
// viewDidLoad follows. Controllers take actions with no arguments: each is a slot.
class UIViewController : public QObject {
    Q_OBJECT

public:
    explicit UIViewController(QObject* parent = nullptr);
    ~UIViewController() override;

    // Names the screen description to load the view from, among the program's
    // own screen descriptions; the bundle is always the application's own (none).
    UIViewController* initWithNibName_bundle(const QString& nibName, NSBundle* bundle);
    QString nibName() const { return m_nibName; }

    // The view, loaded (and viewDidLoad run) on first use. Never null: a screen
    // whose description cannot be loaded gets an empty view.
    QWidget* view();
    bool isViewLoaded() const { return m_viewLoaded; }

    virtual void viewDidLoad();
    virtual void viewWillAppear(bool animated);
    virtual void didReceiveMemoryWarning();

    UINavigationItem* navigationItem();
    // The navigation stack that holds this screen, or none.
    UINavigationController* navigationController() const { return m_navigationController; }

    // For the main window description, which makes the view itself: takes the
    // view and connects it; viewDidLoad runs when the view is first used.
    void takeViewFromDescription(QWidget* view);

protected:
    // Makes the view when it is first used: by default from the screen description.
    virtual void loadView();
    void setView(QWidget* view);

private:
    friend class UINavigationController;
    void placeOnNavigationStack(UINavigationController* navigationController)
    {
        m_navigationController = navigationController;
    }

    QString m_nibName;
    QPointer<QWidget> m_view;
    bool m_viewLoaded = false;
    UINavigationItem* m_navigationItem = nullptr;
    UINavigationController* m_navigationController = nullptr;
};
