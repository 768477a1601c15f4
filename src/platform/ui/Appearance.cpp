#include "platform/ui/Appearance.h"

#include <QAbstractScrollArea>
#include <QScroller>

namespace ui::appearance {

QColor accent()
{
    return QColor(0x0A, 0x6E, 0xD1);
}

QColor background()
{
    return QColor(0xF2, 0xF2, 0xF7);
}

QColor surface()
{
    return QColor(0xFF, 0xFF, 0xFF);
}

QColor separator()
{
    return QColor(0xD8, 0xD8, 0xDE);
}

QColor text()
{
    return QColor(0x1C, 0x1C, 0x1E);
}

QColor secondaryText()
{
    return QColor(0x5F, 0x5F, 0x66);
}

QColor selection()
{
    return QColor(0xDC, 0xE8, 0xF7);
}

QFont bodyFont()
{
    QFont font;
    font.setPixelSize(17);
    return font;
}

QFont titleFont()
{
    QFont font;
    font.setPixelSize(18);
    font.setWeight(QFont::DemiBold);
    return font;
}

QString styleSheet()
{
    return QStringLiteral(R"(
UIWindow, #rootView, #settingsView, #helpView, #settingsScroll, #settingsContent, #navigationContent { background: %1; }
QWidget { color: %4; font-size: 17px; }
#navigationBar { background: %2; border-bottom: 1px solid %3; }
#navigationTitle { font-size: 18px; font-weight: 600; }
#navigationBar QToolButton {
    color: %5; background: transparent; border: none; border-radius: 8px;
    padding: 6px 10px; min-height: 32px; font-size: 17px;
}
#navigationBar QToolButton:pressed { background: %6; }
#navigationBar QToolButton:focus { border: 2px solid %5; }
#navigationBar QToolButton:disabled { color: #A0A0A8; }
#toolbar { background: %2; border-top: 1px solid %3; }
#toolbar UIBarButtonItem {
    color: #FFFFFF; background: %5; border: none; border-radius: 12px;
    padding: 8px 18px; min-height: 30px; font-size: 17px; font-weight: 600;
}
#toolbar UIBarButtonItem:hover { background: #0C7DEB; }
#toolbar UIBarButtonItem:pressed { background: #07579F; }
#toolbar UIBarButtonItem:focus { border: 3px solid #7FB5EE; }
#toolbar UIBarButtonItem:disabled { background: #E3E3E8; color: #8E8E93; }
*[uiRole="card"] { background: %2; border: 1px solid %3; border-radius: 12px; }
*[uiRole="sectionHeader"] { color: %7; font-size: 14px; font-weight: 600; padding-left: 4px; }
*[uiRole="caption"] { font-size: 17px; }
*[uiRole="detail"] { color: %7; font-size: 14px; }
#lblTime { font-size: 30px; }
UITextField {
    background: %2; border: 1px solid %3; border-radius: 8px; padding: 6px 10px;
    min-height: 30px; font-size: 17px; selection-background-color: %5;
}
UITextField:focus { border: 2px solid %5; }
UISlider { min-height: 44px; }
UISlider::groove:horizontal { height: 4px; background: %3; border-radius: 2px; }
UISlider::sub-page:horizontal { background: %5; border-radius: 2px; }
UISlider::handle:horizontal {
    background: #FFFFFF; border: 1px solid #B8B8C0; width: 26px; height: 26px;
    margin: -12px 0; border-radius: 14px;
}
QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }
QScrollBar::handle:vertical { background: #C4C4CA; border-radius: 3px; min-height: 32px; }
QScrollBar::add-line, QScrollBar::sub-line { height: 0; width: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
#alertCard { background: %2; border-radius: 14px; }
#alertTitle { font-size: 18px; font-weight: 600; }
#alertMessage { font-size: 16px; }
#alertCard QPushButton {
    color: %5; background: transparent; border: none; border-top: 1px solid %3;
    min-height: 44px; font-size: 17px; font-weight: 600;
}
#alertCard QPushButton[lastButton="true"] { border-bottom-left-radius: 14px; border-bottom-right-radius: 14px; }
#alertCard QPushButton:pressed { background: %6; }
#alertCard QPushButton:focus { background: %6; }
)")
        .arg(background().name(), surface().name(), separator().name(), text().name(), accent().name(),
            selection().name(), secondaryText().name());
}

void setUpScrollingSurface(QAbstractScrollArea* area)
{
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::StrongFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QWidget* viewport = area->viewport();
    viewport->setAutoFillBackground(true);
    QPalette palette = viewport->palette();
    palette.setColor(QPalette::Window, surface());
    viewport->setPalette(palette);
    QScroller::grabGesture(viewport, QScroller::LeftMouseButtonGesture);
}

} // namespace ui::appearance
