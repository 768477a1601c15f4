/*
 * Describes the program's own widgets to screen readers through Qt's accessibility framework.
 * installAccessibility registers one factory, which picks a wrapper by class name when Qt asks for
 * a widget's interface. The wrappers keep no state: they read each answer from the live widget,
 * and hand actions back to the table, slider or switch as user input. Tables and cells reach each
 * other through queryAccessibleInterface, so a reader can walk from a list to a visible row, to
 * that row's slider and back.
 */
#include "platform/ui/Accessibility.h"

#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UISwitch.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <algorithm>

namespace ui {

namespace {

// A list whose children are just the cells in visibleCells. A child's index is its place among
// those cells, not its row in the table, and holds only while that list stays the same.
class TableAccessible : public QAccessibleWidget {
public:
    explicit TableAccessible(UITableView* table)
        : QAccessibleWidget(table, QAccessible::List)
    {
    }

    UITableView* table() const { return static_cast<UITableView*>(widget()); }

    int childCount() const override { return int(table()->visibleCells().size()); }

    QAccessibleInterface* child(int index) const override
    {
        // Fetched once, so that the bounds check and the access see the same list. With three
        // visible cells, the indexes -1 and 3 both give null.
        const QList<UITableViewCell*> cells = table()->visibleCells();
        if (index < 0 || index >= cells.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(cells.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        // An object that is not a cell casts to null, which is not found among the cells, so the
        // answer is -1.
        return int(table()->visibleCells().indexOf(qobject_cast<UITableViewCell*>(child->object())));
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (UITableViewCell* cell : table()->visibleCells()) {
            QAccessibleInterface* item = QAccessible::queryAccessibleInterface(cell);
            // Both the point and rect() are in screen coordinates, so nothing is mapped. A point
            // on no visible cell ends in null.
            if (item && item->rect().contains(x, y))
                return item;
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        QString value = QAccessibleWidget::text(t);
        // A name given to the widget wins; the translated word only fills in for an empty one.
        if (t == QAccessible::Name && value.isEmpty())
            value = QCoreApplication::translate("UITableView", "List");
        return value;
    }
};

// A row as a list item: its text is the name, its check mark the checked state, and pressing it
// taps the row through the table.
class CellAccessible : public QAccessibleWidget {
public:
    explicit CellAccessible(UITableViewCell* cell)
        : QAccessibleWidget(cell, QAccessible::ListItem)
    {
    }

    UITableViewCell* cell() const { return static_cast<UITableViewCell*>(widget()); }

    UITableView* table() const
    {
        // Climbs through all ancestors, since the table need not be the cell's direct parent. The
        // answer is null for a cell outside a table, and callers check for that.
        for (QWidget* parent = cell()->parentWidget(); parent; parent = parent->parentWidget()) {
            if (auto* list = qobject_cast<UITableView*>(parent))
                return list;
        }
        return nullptr;
    }

    QAccessibleInterface* parent() const override
    {
        // Names the table even when other widgets lie between, so that going up from a cell leads
        // back to the list that offers it as a child.
        if (UITableView* list = table())
            return QAccessible::queryAccessibleInterface(list);
        return QAccessibleWidget::parent();
    }

    // A row's one child is its level slider, while it shows one.
    QWidget* slider() const
    {
        QWidget* level = cell()->levelSlider();
        // isVisible() is also false while an ancestor is hidden, so the child then goes too.
        return level && level->isVisible() ? level : nullptr;
    }
    int childCount() const override { return slider() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && slider() ? QAccessible::queryAccessibleInterface(slider()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && slider() && child->object() == slider() ? 0 : -1;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return cell()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = cell()->isSelected();
        state.checkable = true;
        // The check mark and the selection are separate states: a row can have either, both or
        // neither.
        state.checked = cell()->accessoryType() == UITableViewCellAccessoryCheckmark;
        state.focusable = true;
        UITableView* list = table();
        // Keyboard focus sits on the table, so a row counts as focused when the table has focus
        // and its focused path is this cell's. The path is tested for presence first, because two
        // empty paths would compare equal and a cell without a path would seem focused.
        state.focused = list && list->hasFocus() && list->indexPathForFocusedRow()
            && list->indexPathForFocusedRow() == list->indexPathForCell(cell());
        return state;
    }

    QStringList actionNames() const override { return { pressAction() }; }

    void doAction(const QString& action) override
    {
        UITableView* list = table();
        if (action != pressAction() || !list)
            return;
        // The path is looked up at the moment of the press, as the cell's place may have changed
        // since the wrapper was made. A cell without one is ignored.
        if (const std::optional<NSIndexPath> indexPath = list->indexPathForCell(cell()))
            list->tapRowAtIndexPath(*indexPath);
    }
};

class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderAccessible(UISlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    {
    }

    UISlider* slider() const { return static_cast<UISlider*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt reaches the value methods only through this cast. The static_cast matters: the value
        // interface is the second base, at another address than the object's start, and a void
        // pointer loses the type that would correct it.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // At most four significant digits: 12.3456 reads as 12.35, and 12346 as 1.235e+04.
        if (t == QAccessible::Value)
            return QString::number(double(slider()->value()), 'g', 4);
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return double(slider()->value()); }
    // Takes the same path as the actions below; toFloat turns a value that is not a number into 0.
    void setCurrentValue(const QVariant& value) override { slider()->setValueByUser(value.toFloat()); }
    QVariant maximumValue() const override { return double(slider()->maximumValue()); }
    QVariant minimumValue() const override { return double(slider()->minimumValue()); }
    // Keep this equal to the step that doAction takes.
    QVariant minimumStepSize() const override { return 1.0; }

    QStringList actionNames() const override { return { increaseAction(), decreaseAction() }; }

    void doAction(const QString& action) override
    {
        // A step stops at the end of the range: with a maximum of 10, 9.5 goes to 10, not 10.5.
        // Decreasing does the same at the minimum.
        if (action == increaseAction())
            slider()->setValueByUser(std::min(slider()->maximumValue(), slider()->value() + 1));
        else if (action == decreaseAction())
            slider()->setValueByUser(std::max(slider()->minimumValue(), slider()->value() - 1));
    }
};

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(UILabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        auto* label = static_cast<UILabel*>(widget());
        if (t == QAccessible::Name) {
            const QString caption = label->accessibleName();
            // A caption "Speed" with the text "7" reads "Speed: 7". Both go in by one arg call, so
            // a "%2" inside the caption is not taken for a placeholder.
            return caption.isEmpty() ? label->text() : QStringLiteral("%1: %2").arg(caption, label->text());
        }
        return QAccessibleWidget::text(t);
    }
};

class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(UIAlertView* alert)
        : QAccessibleWidget(alert, QAccessible::AlertMessage)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        auto* alert = static_cast<UIAlertView*>(widget());
        if (t == QAccessible::Name)
            return alert->title();
        // Blank space and line breaks around the message are dropped; those inside it stay.
        if (t == QAccessible::Description)
            return alert->message().trimmed();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Set here whatever the widget's own window flags say.
        state.modal = true;
        return state;
    }
};

// A switch reads as a check box, so a screen reader says "on" or "off" with its
// name: checkable, and checked when on. A button role would hide the state.
class SwitchAccessible : public QAccessibleWidget {
public:
    explicit SwitchAccessible(UISwitch* control)
        : QAccessibleWidget(control, QAccessible::CheckBox)
    {
    }

    UISwitch* control() const { return static_cast<UISwitch*>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = control()->isOn();
        return state;
    }

    QStringList actionNames() const override { return { pressAction(), toggleAction() }; }

    void doAction(const QString& action) override
    {
        // Both names lead to one click, so a client may use either, but not both for one change.
        if ((action == pressAction() || action == toggleAction()) && control()->isEnabled())
            control()->click();
    }
};

// A picture is a leaf: QAccessibleWidget would offer widgets inside it as children, and these
// overrides hide them.
class ImageAccessible : public QAccessibleWidget {
public:
    explicit ImageAccessible(UIImageView* image)
        : QAccessibleWidget(image, QAccessible::Graphic)
    {
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

// Qt asks with the object's own class name first, then with those of its base classes while null
// comes back, so a subclass of UILabel is still served as a label. The casts rely on this:
// className is a class the object really has. Qt keeps and deletes the interface returned. A class
// renamed elsewhere must be renamed here, or it loses its wrapper without an error.
QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("UITableView"))
        return new TableAccessible(static_cast<UITableView*>(object));
    if (className == QLatin1String("UITableViewCell"))
        return new CellAccessible(static_cast<UITableViewCell*>(object));
    if (className == QLatin1String("UISlider"))
        return new SliderAccessible(static_cast<UISlider*>(object));
    if (className == QLatin1String("UILabel"))
        return new LabelAccessible(static_cast<UILabel*>(object));
    if (className == QLatin1String("UIAlertView"))
        return new AlertAccessible(static_cast<UIAlertView*>(object));
    if (className == QLatin1String("UISwitch"))
        return new SwitchAccessible(static_cast<UISwitch*>(object));
    if (className == QLatin1String("UIWindow"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String("UIImageView"))
        return new ImageAccessible(static_cast<UIImageView*>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // The initializer of a static local runs once, so repeated calls register nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

} // namespace ui
