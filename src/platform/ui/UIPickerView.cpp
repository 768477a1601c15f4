#include "platform/ui/UIPickerView.h"

#include "platform/ui/Accessibility.h"

UIPickerView::UIPickerView(QWidget* parent)
    : QComboBox(parent)
{
    ui::installAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // As wide as its longest item, and never wider than a narrow screen allows.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}
