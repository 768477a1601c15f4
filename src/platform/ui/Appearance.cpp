#include "platform/ui/Appearance.h"

#include <QAbstractScrollArea>
#include <QFileInfo>
#include <QScroller>
#include <utility>

namespace ui::appearance {

namespace {

struct Colours {
    QColor accent;
    QColor accentFill;
    QColor accentHover;
    QColor accentPressed;
    QColor accentFocus;
    QColor background;
    QColor surface;
    QColor raisedSurface;
    QColor separator;
    QColor text;
    QColor secondaryText;
    QColor disabledText;
    QColor disabledFill;
    QColor disabledFillText;
    QColor selection;
    QColor control;
    QColor controlBorder;
    QColor knobBorder;
    QColor scrollHandle;
    QColor dimming;
};

// Text is at least 4.5:1 against what it stands on, in both schemes: the accent
// on a surface and on a selection, a button's white title on the accent fill
// (6:1, 5:1 under the pointer). Only disabled controls read fainter.
const Colours light {
    .accent = QColor(0x08, 0x60, 0xC0),
    .accentFill = QColor(0x08, 0x60, 0xC0),
    .accentHover = QColor(0x0A, 0x6E, 0xD1),
    .accentPressed = QColor(0x06, 0x4C, 0x99),
    .accentFocus = QColor(0x7F, 0xB5, 0xEE),
    .background = QColor(0xF2, 0xF2, 0xF7),
    .surface = QColor(0xFF, 0xFF, 0xFF),
    .raisedSurface = QColor(0xFF, 0xFF, 0xFF),
    .separator = QColor(0xD8, 0xD8, 0xDE),
    .text = QColor(0x1C, 0x1C, 0x1E),
    .secondaryText = QColor(0x5F, 0x5F, 0x66),
    .disabledText = QColor(0xA0, 0xA0, 0xA8),
    .disabledFill = QColor(0xE3, 0xE3, 0xE8),
    .disabledFillText = QColor(0x8E, 0x8E, 0x93),
    .selection = QColor(0xDC, 0xE8, 0xF7),
    .control = QColor(0xE3, 0xE3, 0xE8),
    .controlBorder = QColor(0xC8, 0xC8, 0xCE),
    .knobBorder = QColor(0xB8, 0xB8, 0xC0),
    .scrollHandle = QColor(0xC4, 0xC4, 0xCA),
    .dimming = QColor(0, 0, 0, 90),
};

// Dark for a dark room: a black background, surfaces just above it, text that is
// not pure white, and an accent lifted so that it reads on the dark surfaces.
const Colours dark {
    .accent = QColor(0x4E, 0xA4, 0xFF),
    .accentFill = QColor(0x08, 0x60, 0xC0),
    .accentHover = QColor(0x0A, 0x6E, 0xD1),
    .accentPressed = QColor(0x06, 0x4C, 0x99),
    .accentFocus = QColor(0x7F, 0xB5, 0xEE),
    .background = QColor(0x00, 0x00, 0x00),
    .surface = QColor(0x1C, 0x1C, 0x1E),
    .raisedSurface = QColor(0x2C, 0x2C, 0x2E),
    .separator = QColor(0x38, 0x38, 0x3A),
    .text = QColor(0xF2, 0xF2, 0xF7),
    .secondaryText = QColor(0xA1, 0xA1, 0xA8),
    .disabledText = QColor(0x63, 0x63, 0x66),
    .disabledFill = QColor(0x2C, 0x2C, 0x2E),
    .disabledFillText = QColor(0x6C, 0x6C, 0x70),
    .selection = QColor(0x1A, 0x30, 0x50),
    .control = QColor(0x39, 0x39, 0x3D),
    .controlBorder = QColor(0x4A, 0x4A, 0x4E),
    .knobBorder = QColor(0x5A, 0x5A, 0x5E),
    .scrollHandle = QColor(0x5A, 0x5A, 0x5E),
    .dimming = QColor(0, 0, 0, 150),
};

Scheme currentScheme = Scheme::Light;

const Colours& colours()
{
    return currentScheme == Scheme::Dark ? dark : light;
}

} // namespace

Scheme scheme()
{
    return currentScheme;
}

void setScheme(Scheme scheme)
{
    if (scheme == currentScheme)
        return;
    currentScheme = scheme;
    emit notifier()->schemeChanged();
}

SchemeNotifier* notifier()
{
    static SchemeNotifier* const theNotifier = new SchemeNotifier;
    return theNotifier;
}

QColor accent()
{
    return colours().accent;
}

QColor accentFill()
{
    return colours().accentFill;
}

QColor background()
{
    return colours().background;
}

QColor surface()
{
    return colours().surface;
}

QColor raisedSurface()
{
    return colours().raisedSurface;
}

QColor separator()
{
    return colours().separator;
}

QColor text()
{
    return colours().text;
}

QColor secondaryText()
{
    return colours().secondaryText;
}

QColor selection()
{
    return colours().selection;
}

QColor control()
{
    return colours().control;
}

QColor controlBorder()
{
    return colours().controlBorder;
}

QColor dimming()
{
    return colours().dimming;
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
    QString sheet = QStringLiteral(R"(
UIWindow, #rootView, #settingsView, #helpView, #settingsScroll, #settingsContent, #navigationContent { background: $background; }
QWidget { color: $text; font-size: 17px; }
#navigationBar { background: $surface; border-bottom: 1px solid $separator; }
#navigationTitle { font-size: 18px; font-weight: 600; }
#navigationBar QToolButton {
    color: $accent; background: transparent; border: none; border-radius: 8px;
    padding: 6px 10px; min-height: 32px; font-size: 17px;
}
#navigationBar QToolButton:pressed { background: $selection; }
#navigationBar QToolButton:focus { border: 2px solid $accent; }
#navigationBar QToolButton:disabled { color: $disabledText; }
#toolbar { background: $surface; border-top: 1px solid $separator; }
#toolbar UIBarButtonItem {
    color: #FFFFFF; background: $accentFill; border: none; border-radius: 12px;
    padding: 8px 18px; min-height: 30px; font-size: 17px; font-weight: 600;
}
#toolbar UIBarButtonItem:hover { background: $accentHover; }
#toolbar UIBarButtonItem:pressed { background: $accentPressed; }
#toolbar UIBarButtonItem:focus { border: 3px solid $accentFocus; }
#toolbar UIBarButtonItem:disabled { background: $disabledFill; color: $disabledFillText; }
*[uiRole="card"] { background: $surface; border: 1px solid $separator; border-radius: 12px; }
*[uiRole="sectionHeader"] { color: $secondaryText; font-size: 14px; font-weight: 600; padding-left: 4px; }
*[uiRole="caption"] { font-size: 17px; }
*[uiRole="detail"] { color: $secondaryText; font-size: 14px; }
#lblTime { font-size: 30px; }
UITextField {
    background: $surface; border: 1px solid $separator; border-radius: 8px; padding: 6px 10px;
    min-height: 30px; font-size: 17px; selection-background-color: $accentFill; selection-color: #FFFFFF;
}
UITextField:focus { border: 2px solid $accent; }
UIPickerView {
    background: $surface; border: 1px solid $separator; border-radius: 8px; padding: 6px 10px;
    min-height: 30px; font-size: 17px;
}
UIPickerView:focus { border: 2px solid $accent; }
UIPickerView QAbstractItemView {
    background: $raisedSurface; color: $text; border: 1px solid $separator;
    selection-background-color: $accentFill; selection-color: #FFFFFF;
}
#sleepBar { background: $surface; border-top: 1px solid $separator; }
#sleepBar UIBarButtonItem {
    color: $accent; background: transparent; border: 1px solid $accent; border-radius: 10px;
    padding: 4px 14px; min-height: 28px; font-size: 17px; font-weight: 600;
}
#sleepBar UIBarButtonItem:pressed { background: $selection; }
#sleepBar UIBarButtonItem:focus { border: 3px solid $accentFocus; }
UISlider { min-height: 44px; }
UISlider::groove:horizontal { height: 4px; background: $separator; border-radius: 2px; }
UISlider::sub-page:horizontal { background: $accent; border-radius: 2px; }
UISlider::handle:horizontal {
    background: #FFFFFF; border: 1px solid $knobBorder; width: 26px; height: 26px;
    margin: -12px 0; border-radius: 14px;
}
QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }
QScrollBar::handle:vertical { background: $scrollHandle; border-radius: 3px; min-height: 32px; }
QScrollBar::add-line, QScrollBar::sub-line { height: 0; width: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
QToolTip { color: $text; background: $raisedSurface; border: 1px solid $separator; padding: 4px; font-size: 14px; }
#alertCard { background: $raisedSurface; border-radius: 14px; }
#alertTitle { font-size: 18px; font-weight: 600; }
#alertMessage { font-size: 16px; }
#alertCard QPushButton {
    color: $accent; background: transparent; border: none; border-top: 1px solid $separator;
    min-height: 44px; font-size: 17px; font-weight: 600;
}
#alertCard QPushButton[lastButton="true"] { border-bottom-left-radius: 14px; border-bottom-right-radius: 14px; }
#alertCard QPushButton:pressed { background: $selection; }
#alertCard QPushButton:focus { background: $selection; }
)");
    const Colours& c = colours();
    // Longer names first, so that "$accent" does not eat into "$accentFill".
    const std::pair<const char*, QColor> names[] = {
        { "$accentPressed", c.accentPressed },
        { "$accentHover", c.accentHover },
        { "$accentFocus", c.accentFocus },
        { "$accentFill", c.accentFill },
        { "$accent", c.accent },
        { "$background", c.background },
        { "$raisedSurface", c.raisedSurface },
        { "$surface", c.surface },
        { "$separator", c.separator },
        { "$secondaryText", c.secondaryText },
        { "$disabledText", c.disabledText },
        { "$disabledFillText", c.disabledFillText },
        { "$disabledFill", c.disabledFill },
        { "$text", c.text },
        { "$selection", c.selection },
        { "$knobBorder", c.knobBorder },
        { "$scrollHandle", c.scrollHandle },
    };
    for (const auto& [name, colour] : names)
        sheet.replace(QLatin1String(name), colour.name());
    return sheet;
}

void setUpScrollingSurface(QAbstractScrollArea* area)
{
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::StrongFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QWidget* viewport = area->viewport();
    viewport->setAutoFillBackground(true);
    const auto paintSurface = [viewport]() {
        QPalette palette = viewport->palette();
        palette.setColor(QPalette::Window, surface());
        viewport->setPalette(palette);
    };
    paintSurface();
    QObject::connect(notifier(), &SchemeNotifier::schemeChanged, viewport, paintSurface);
    QScroller::grabGesture(viewport, QScroller::LeftMouseButtonGesture);
}

QString pictureForScheme(const QString& path)
{
    if (currentScheme != Scheme::Dark || path.isEmpty())
        return path;
    const QFileInfo file(path);
    const QString suffix = file.completeSuffix();
    const QString base = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    const QString variant
        = base + QStringLiteral("-dark") + (suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix);
    return QFileInfo::exists(variant) ? variant : path;
}

} // namespace ui::appearance
