/*
 * Sets up a label whose text is shown literally, markup included.
 */
#include "platform/ui/UILabel.h"

#include "platform/ui/Accessibility.h"

UILabel::UILabel(QWidget* parent)
    : QLabel(parent)
{
    ui::installAccessibility();
    setTextFormat(Qt::PlainText);
}
