#include "platform/ui/Appearance.h"

#include <QAbstractScrollArea>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScroller>
#include <algorithm>
#include <iterator>

namespace ui::appearance {

namespace {

// What each role is painted in, light and dark, under the name the style sheet
// calls it by ("$accent"). Text is at least 4.5:1 against what it stands on, in
// both schemes: the accent on a surface and on a selection, a button's white
// title on the accent fill (6:1, 5:1 under the pointer); only disabled controls
// read fainter. Dark is for a dark room: a black background, surfaces just above
// it, text that is not pure white, and an accent lifted so that it reads on the
// dark surfaces.
enum Role {
    Accent,
    AccentFill,
    AccentHover,
    AccentPressed,
    AccentFocus,
    Background,
    Surface,
    RaisedSurface,
    Separator,
    Text,
    SecondaryText,
    DisabledText,
    DisabledFill,
    DisabledFillText,
    Selection,
    Control,
    ControlBorder,
    KnobBorder,
    ScrollHandle,
    Dimming
};

struct Shade {
    const char* name;
    QColor light;
    QColor dark;
};

const Shade shades[] = {
    { "accent", QColor(0x08, 0x60, 0xC0), QColor(0x4E, 0xA4, 0xFF) },
    { "accentFill", QColor(0x08, 0x60, 0xC0), QColor(0x08, 0x60, 0xC0) },
    { "accentHover", QColor(0x0A, 0x6E, 0xD1), QColor(0x0A, 0x6E, 0xD1) },
    { "accentPressed", QColor(0x06, 0x4C, 0x99), QColor(0x06, 0x4C, 0x99) },
    { "accentFocus", QColor(0x7F, 0xB5, 0xEE), QColor(0x7F, 0xB5, 0xEE) },
    { "background", QColor(0xF2, 0xF2, 0xF7), QColor(0x00, 0x00, 0x00) },
    { "surface", QColor(0xFF, 0xFF, 0xFF), QColor(0x1C, 0x1C, 0x1E) },
    { "raisedSurface", QColor(0xFF, 0xFF, 0xFF), QColor(0x2C, 0x2C, 0x2E) },
    { "separator", QColor(0xD8, 0xD8, 0xDE), QColor(0x38, 0x38, 0x3A) },
    { "text", QColor(0x1C, 0x1C, 0x1E), QColor(0xF2, 0xF2, 0xF7) },
    { "secondaryText", QColor(0x5F, 0x5F, 0x66), QColor(0xA1, 0xA1, 0xA8) },
    { "disabledText", QColor(0xA0, 0xA0, 0xA8), QColor(0x63, 0x63, 0x66) },
    { "disabledFill", QColor(0xE3, 0xE3, 0xE8), QColor(0x2C, 0x2C, 0x2E) },
    { "disabledFillText", QColor(0x8E, 0x8E, 0x93), QColor(0x6C, 0x6C, 0x70) },
    { "selection", QColor(0xDC, 0xE8, 0xF7), QColor(0x1A, 0x30, 0x50) },
    { "control", QColor(0xE3, 0xE3, 0xE8), QColor(0x39, 0x39, 0x3D) },
    { "controlBorder", QColor(0xC8, 0xC8, 0xCE), QColor(0x4A, 0x4A, 0x4E) },
    { "knobBorder", QColor(0xB8, 0xB8, 0xC0), QColor(0x5A, 0x5A, 0x5E) },
    { "scrollHandle", QColor(0xC4, 0xC4, 0xCA), QColor(0x5A, 0x5A, 0x5E) },
    { "dimming", QColor(0, 0, 0, 90), QColor(0, 0, 0, 150) },
};

static_assert(std::size(shades) == Dimming + 1, "a shade for each role, in the roles' order");

Scheme currentScheme = Scheme::Light;

QColor shade(Role role)
{
    return currentScheme == Scheme::Dark ? shades[role].dark : shades[role].light;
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
    return shade(Accent);
}

QColor accentFill()
{
    return shade(AccentFill);
}

QColor background()
{
    return shade(Background);
}

QColor surface()
{
    return shade(Surface);
}

QColor raisedSurface()
{
    return shade(RaisedSurface);
}

QColor separator()
{
    return shade(Separator);
}

QColor text()
{
    return shade(Text);
}

QColor secondaryText()
{
    return shade(SecondaryText);
}

QColor selection()
{
    return shade(Selection);
}

QColor control()
{
    return shade(Control);
}

QColor controlBorder()
{
    return shade(ControlBorder);
}

QColor dimming()
{
    return shade(Dimming);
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
    static const QString sheet = []() {
        QFile file(QStringLiteral(":/ui/appearance.qss"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    // Each "$role" becomes the role's colour in the current scheme.
    static const QRegularExpression role(QStringLiteral("\\$([A-Za-z]+)"));
    QString painted;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& name : role.globalMatch(sheet)) {
        const auto known = std::find_if(std::begin(shades), std::end(shades),
            [&name](const Shade& s) { return name.captured(1) == QLatin1String(s.name); });
        painted += QStringView(sheet).mid(done, name.capturedStart() - done);
        painted += known == std::end(shades) ? name.captured() : shade(Role(known - shades)).name();
        done = name.capturedEnd();
    }
    painted += QStringView(sheet).mid(done);
    return painted;
}

void setUpScrollingSurface(QAbstractScrollArea* area)
{
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::StrongFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The whole area is the surface, the part no row or picture covers too: a
    // scroll area's viewport fills with the palette's Base (the toolkit's white,
    // whatever the scheme), and the strip beside it, under the transparent scroll
    // bar, with nothing.
    QWidget* viewport = area->viewport();
    viewport->setBackgroundRole(QPalette::Window);
    for (QWidget* part : { static_cast<QWidget*>(area), viewport }) {
        part->setAutoFillBackground(true);
        const auto paintSurface = [part]() {
            QPalette palette = part->palette();
            palette.setColor(QPalette::Window, surface());
            part->setPalette(palette);
        };
        paintSurface();
        QObject::connect(notifier(), &SchemeNotifier::schemeChanged, part, paintSurface);
    }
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
