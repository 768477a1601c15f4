/*
 * Builds a screen's widgets from a .ui form in the program's resources and wires them to a
 * controller. loadScreenDescription makes the tree, with Loader supplying the platform's own
 * classes; connectToOwner then walks it, taking outlets from object names, and actions, data
 * sources and delegates from string properties. A loaded tree is not tied to its controller until
 * the second step has run. An action that is not found or an outlet of another type is logged, and
 * the rest is still wired.
 */
#include "platform/ui/ScreenDescription.h"

#include "platform/foundation/Diagnostic.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/UIPickerView.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UISwitch.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLayout>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QUiLoader>

namespace ui {

namespace {

// QUiLoader that makes the platform's own classes.
class Loader : public QUiLoader {
public:
    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override
    {
        // Null means a class that makeWidget does not list, which is left to Qt's loader. A new
        // platform class must be added there before forms can name it.
        QWidget* widget = makeWidget(className, parent);
        if (!widget)
            return QUiLoader::createWidget(className, parent, name);
        // Qt's createWidget would set the name itself; here it is set by hand, since connectOutlet
        // finds the owner's property by it.
        widget->setObjectName(name);
        return widget;
    }

private:
    static QWidget* makeWidget(const QString& className, QWidget* parent)
    {
        if (className == QLatin1String("UIWindow"))
            return new UIWindow(parent);
        if (className == QLatin1String("UITableView"))
            return new UITableView(parent);
        if (className == QLatin1String("UITableViewCell"))
            return new UITableViewCell(parent);
        if (className == QLatin1String("UIBarButtonItem"))
            return new UIBarButtonItem(parent);
        if (className == QLatin1String("UISwitch"))
            return new UISwitch(parent);
        if (className == QLatin1String("UISlider"))
            return new UISlider(parent);
        if (className == QLatin1String("UILabel"))
            return new UILabel(parent);
        if (className == QLatin1String("UITextField"))
            return new UITextField(parent);
        if (className == QLatin1String("UIImageView"))
            return new UIImageView(parent);
        if (className == QLatin1String("UIPickerView"))
            return new UIPickerView(parent);
        return nullptr;
    }
};

// The screens hold only the platform's own classes and Qt's standard widgets, which
// the loader makes without plugins. Made with Qt's plugin directories in view,
// QUiLoader loads every Qt Designer plugin installed on the machine (and with them
// Qt Quick, QML and Quick Widgets: 4.6 MiB of resident memory when measured),
// so it is made with none in view, and the directories are put back at once for
// the rest of the program (image formats, sound, accessibility).
std::unique_ptr<Loader> makeLoader()
{
    const QStringList pluginDirectories = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    auto loader = std::make_unique<Loader>();
    QCoreApplication::setLibraryPaths(pluginDirectories);
    return loader;
}

// Shows and hides a caption with the control it names.
class CaptionFollower : public QObject {
public:
    CaptionFollower(QLabel* caption, QWidget* control)
        : QObject(caption)
        , m_caption(caption)
    {
        control->installEventFilter(this);
        // isHidden and not a negated isVisible: before the window is shown no control is visible,
        // even one that nobody has hidden.
        caption->setVisible(!control->isHidden());
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // These two events tell of the control's own show and hide even while its parent is not on
        // screen, when plain Show and Hide events do not come.
        if (event->type() == QEvent::ShowToParent)
            m_caption->show();
        else if (event->type() == QEvent::HideToParent)
            m_caption->hide();
        return false;
    }

private:
    QLabel* m_caption;
};

QString stringProperty(const QObject* object, const char* name)
{
    return object->property(name).toString();
}

// The signal a control sends its action on.
QMetaMethod actionSignal(QWidget* control)
{
    if (qobject_cast<UISlider*>(control))
        return QMetaMethod::fromSignal(&UISlider::valueChangedByUser);
    if (qobject_cast<UITextField*>(control))
        return QMetaMethod::fromSignal(&UITextField::editingDidEnd);
    if (qobject_cast<UIPickerView*>(control))
        return QMetaMethod::fromSignal(&QComboBox::activated);
    if (qobject_cast<QAbstractButton*>(control))
        return QMetaMethod::fromSignal(&QAbstractButton::clicked);
    return QMetaMethod();
}

void connectAction(QWidget* control, UIViewController* owner, const QString& action)
{
    const QMetaMethod signal = actionSignal(control);
    // "save" is looked up as "save()": the owner needs a slot or invokable method without
    // arguments, and what the signal carries is dropped.
    const int index = owner->metaObject()->indexOfMethod(
        QMetaObject::normalizedSignature((action + QStringLiteral("()")).toLatin1().constData()));
    if (!signal.isValid() || index < 0) {
        foundation::diagnostic() << "screen description: no action" << action << "for"
                                 << control->objectName();
        return;
    }
    QObject::connect(control, signal, owner, owner->metaObject()->method(index));
}

void connectOutlet(QWidget* control, UIViewController* owner)
{
    const QMetaObject* meta = owner->metaObject();
    const int index = meta->indexOfProperty(control->objectName().toLatin1().constData());
    // Not logged, since a control may have a name without being an outlet.
    if (index < 0)
        return;
    const QMetaProperty outlet = meta->property(index);
    // Only pointers to objects are outlets, so a control that shares its name with, say, a text
    // property leaves that property alone.
    if (!(outlet.metaType().flags() & QMetaType::PointerToQObject))
        return;
    // The control goes in as a plain QObject pointer; the write converts it to the property's
    // class and fails when the control is not of that class.
    if (!outlet.write(owner, QVariant::fromValue(static_cast<QObject*>(control))))
        foundation::diagnostic() << "screen description: outlet" << control->objectName()
                                 << "has another type";
}

} // namespace

std::unique_ptr<QWidget> loadScreenDescription(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    QFile file(QStringLiteral(":/screens/%1.ui").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        foundation::diagnostic() << "screen description" << name << "not found";
        return nullptr;
    }
    // Needed only while the form is read. load is given no parent for the root, so the caller owns
    // the whole tree through the returned pointer.
    const std::unique_ptr<Loader> loader = makeLoader();
    std::unique_ptr<QWidget> root(loader->load(&file));
    if (!root)
        foundation::diagnostic() << "screen description" << name << ":" << loader->errorString();
    return root;
}

// Call it once for a tree: a second call would connect its actions again, and one press would then
// run an action twice.
void connectToOwner(QWidget* view, UIViewController* owner)
{
    if (!view || !owner)
        return;
    // The list is taken before the loop because the loop moves bar button items out of the tree.
    // findChildren leaves out the view itself, hence the prepend.
    QList<QWidget*> controls = view->findChildren<QWidget*>();
    controls.prepend(view);
    for (QWidget* control : controls) {
        if (!control->objectName().isEmpty())
            connectOutlet(control, owner);
        if (const QString action = stringProperty(control, "action"); !action.isEmpty())
            connectAction(control, owner, action);
        // The casts go from the controller to an interface it may also inherit; when it does not,
        // they give null.
        if (auto* table = qobject_cast<UITableView*>(control)) {
            if (stringProperty(table, "dataSource") == QLatin1String("owner"))
                table->setDataSource(dynamic_cast<UITableViewDataSource*>(owner));
            if (stringProperty(table, "delegate") == QLatin1String("owner"))
                table->setDelegate(dynamic_cast<UITableViewDelegate*>(owner));
        }
        if (auto* field = qobject_cast<UITextField*>(control)) {
            if (stringProperty(field, "delegate") == QLatin1String("owner"))
                field->setDelegate(dynamic_cast<UITextFieldDelegate*>(owner));
        }
        // The follower belongs to the caption, its QObject parent, and goes with it, so no pointer
        // is kept here.
        if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy())
            new CaptionFollower(label, label->buddy());
        // The form holds the item inside the view, from where it moves to the navigation item. Its
        // outlet and action were connected above and survive the change of parent.
        if (auto* item = qobject_cast<UIBarButtonItem*>(control);
            item && stringProperty(item, "navigationItem") == QLatin1String("rightBarButtonItem")) {
            if (QWidget* parent = item->parentWidget(); parent && parent->layout())
                parent->layout()->removeWidget(item);
            item->setParent(nullptr);
            owner->navigationItem()->setRightBarButtonItem(item);
        }
    }
}

} // namespace ui
