/*
 * Runs a stack of screens in one container: a bar at the top and, below it, the view of the last
 * entry of m_stack. The widgets are made in buildView, so the stack can hold its root before they
 * exist. A push or pop changes m_stack, refreshes the bar and hands both views to transition,
 * which swaps them at once or slides them. One slide runs at a time: a new push or pop first
 * brings the running one to its end.
 */
#include "platform/ui/UINavigationController.h"

#include "platform/ui/Accessibility.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/UIView.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <algorithm>

namespace {

constexpr int barMargin = 6;

// Up to 12 characters are kept: "Measurements" shows whole, while the 13 of "Notifications" give
// the plain word. updateBar still puts the full title in the tool tip and the accessible name.
QString backTitle(const QString& previousTitle)
{
    // A long title would crowd the bar's own: the back control then just says so.
    return previousTitle.size() <= 12 ? QStringLiteral("\u2039 %1").arg(previousTitle)
                                      : UINavigationController::tr("\u2039 Back");
}

} // namespace

UINavigationController::UINavigationController(QObject* parent)
    : UIViewController(parent)
{
    ui::installAccessibility();
}

UINavigationController::~UINavigationController()
{
    finishTransition();
    // The screens go before the view that shows them, top first.
    while (!m_stack.empty())
        m_stack.pop_back();
}

UINavigationController* UINavigationController::initWithRootViewController(
    std::unique_ptr<UIViewController> root)
{
    // A null root, or a second one once the stack has a screen, is dropped and deleted with the
    // argument. The view is not touched here; buildView picks the root up when it runs.
    if (root && m_stack.empty()) {
        root->placeOnNavigationStack(this);
        m_stack.push_back(std::move(root));
    }
    return this;
}

UIViewController* UINavigationController::topViewController() const
{
    return m_stack.empty() ? nullptr : m_stack.back().get();
}

std::vector<UIViewController*> UINavigationController::viewControllers() const
{
    std::vector<UIViewController*> controllers;
    for (const auto& controller : m_stack)
        controllers.push_back(controller.get());
    return controllers;
}

bool UINavigationController::isTransitioning() const
{
    return m_animation != nullptr;
}

void UINavigationController::loadView()
{
    buildView();
}

void UINavigationController::buildView()
{
    m_container = new QWidget;
    m_container->setObjectName(QStringLiteral("navigationView"));
    setView(m_container);
    auto* column = new QVBoxLayout(m_container);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_bar = new QWidget(m_container);
    m_bar->setObjectName(QStringLiteral("navigationBar"));
    m_bar->setAttribute(Qt::WA_StyledBackground);
    m_bar->setFixedHeight(ui::appearance::barHeight);
    m_bar->installEventFilter(this);
    m_bar->setAccessibleName(tr("Navigation bar"));
    column->addWidget(m_bar);

    m_title = new QLabel(m_bar);
    m_title->setObjectName(QStringLiteral("navigationTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);

    m_back = new QToolButton(m_bar);
    m_back->setObjectName(QStringLiteral("btnBack"));
    m_back->setFocusPolicy(Qt::StrongFocus);
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->hide();
    connect(m_back, &QToolButton::clicked, this, [this]() { popViewControllerAnimated(true); });
    for (const QKeySequence& keys : { QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left) }) {
        auto* shortcut = new QShortcut(keys, m_back);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, m_back, [this]() {
            // The shortcuts work across the whole window, so they act only while the back control
            // could itself be clicked.
            if (m_back->isVisible() && m_back->isEnabled())
                m_back->click();
        });
    }

    m_content = new QWidget(m_container);
    m_content->setObjectName(QStringLiteral("navigationContent"));
    m_content->installEventFilter(this);
    column->addWidget(m_content, 1);

    m_container->installEventFilter(this);
    for (std::size_t i = 0; i < m_stack.size(); ++i) {
        QWidget* view = m_stack[i]->view();
        view->setParent(m_content);
        view->setVisible(i + 1 == m_stack.size());
    }
    updateBar();
}

void UINavigationController::pushViewController_animated(
    std::unique_ptr<UIViewController> controller, bool animated)
{
    if (!controller)
        return;
    // Called for its effect: m_content and m_bar, needed below, exist only once the view is
    // loaded.
    view();
    finishTransition();
    UIViewController* from = topViewController();
    if (from)
        endEditing(from);
    UIViewController* to = controller.get();
    to->placeOnNavigationStack(this);
    m_stack.push_back(std::move(controller));
    QWidget* incoming = to->view();
    incoming->setParent(m_content);
    incoming->hide();
    connect(to->navigationItem(), &UINavigationItem::changed, this, &UINavigationController::updateBar,
        Qt::UniqueConnection);
    // Told before updateBar, so a title or button set in viewWillAppear is in the bar when the
    // slide starts.
    to->viewWillAppear(animated);
    updateBar();
    transition(from, to, true, animated);
}

void UINavigationController::popViewControllerAnimated(bool animated)
{
    if (m_stack.size() < 2)
        return;
    finishTransition();
    endEditing(m_stack.back().get());
    UIViewController* to = m_stack[m_stack.size() - 2].get();
    to->viewWillAppear(animated);
    // Ownership moves to a local pointer, so the stack is already one shorter for updateBar while
    // the leaving view still exists for the transition.
    std::unique_ptr<UIViewController> popped = std::move(m_stack.back());
    m_stack.pop_back();
    updateBar();
    transition(popped.get(), to, false, animated);
    // Deleted later: the pop may come from a control of the leaving screen itself.
    popped.release()->deleteLater();
}

// On a pop the outgoing view is raised above the incoming one, so it uncovers the screen below as
// it slides away. With animations off, no outgoing view or a hidden container, the swap is
// immediate.
void UINavigationController::transition(
    UIViewController* from, UIViewController* to, bool forward, bool animated)
{
    QWidget* incoming = to->view();
    QWidget* outgoing = from ? from->view() : nullptr;
    const int width = std::max(1, m_content->width());
    incoming->setGeometry(m_content->rect());
    incoming->show();
    incoming->raise();
    if (!forward && outgoing)
        outgoing->raise();
    if (!animated || !UIView::areAnimationsEnabled() || !outgoing || !m_container->isVisible()) {
        if (outgoing)
            outgoing->hide();
        layoutContent();
        focusFirstControl(to);
        return;
    }
    m_leaving = outgoing;
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(280);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    // The popped controller is deleted through the event loop, possibly before the slide ends, so
    // the handlers use guarded pointers and skip a view that has gone.
    QPointer<QWidget> in = incoming;
    QPointer<QWidget> out = outgoing;
    // At width 400 and t = 0.5 a push has the new view at x = 200 and the old one at -60, drifting
    // at 0.3 of the speed. A pop mirrors this: the old view is at 200 and the one below at -60.
    connect(animation, &QVariantAnimation::valueChanged, this, [=, this](const QVariant& value) {
        const qreal t = value.toReal();
        const int h = m_content->height();
        if (forward) {
            if (in)
                in->setGeometry(int(width * (1 - t)), 0, width, h);
            if (out)
                out->setGeometry(int(-width * 0.3 * t), 0, width, h);
        } else {
            if (out)
                out->setGeometry(int(width * t), 0, width, h);
            if (in)
                in->setGeometry(int(-width * 0.3 * (1 - t)), 0, width, h);
        }
    });
    connect(animation, &QVariantAnimation::finished, this, [this, to]() {
        if (m_leaving)
            m_leaving->hide();
        m_leaving = nullptr;
        // Cleared before layoutContent, which does nothing while an animation is set.
        m_animation = nullptr;
        layoutContent();
        if (topViewController() == to)
            focusFirstControl(to);
    });
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void UINavigationController::finishTransition()
{
    if (m_animation)
        m_animation->setCurrentTime(m_animation->duration()); // runs the finish handler
    if (m_animation)
        m_animation->stop();
}

void UINavigationController::endEditing(UIViewController* leaving)
{
    // The keyboard focus leaves the screen now, while it is still whole, so that
    // its editing ends before the next screen appears. It is parked on the stack
    // itself (also when it is on the bar, whose back control may be hidden next),
    // so that the toolkit does not hand it back to a control of the leaving screen
    // while both are shown.
    QWidget* focus = QApplication::focusWidget();
    if (focus && (leaving->view()->isAncestorOf(focus) || m_bar->isAncestorOf(focus)))
        m_container->setFocus(Qt::OtherFocusReason);
}

// Walks the toolkit's focus chain, a ring through the whole window, from the screen's view until
// it comes round again, and takes the first enabled, shown child that Tab can reach. If there is
// none, the focus stays where it is.
void UINavigationController::focusFirstControl(UIViewController* controller)
{
    QWidget* root = controller->view();
    if (!root->window()->isActiveWindow() && !root->window()->isVisible())
        return;
    for (QWidget* widget = root->nextInFocusChain(); widget && widget != root;
         widget = widget->nextInFocusChain()) {
        if (root->isAncestorOf(widget) && widget->isVisibleTo(root) && widget->isEnabled()
            && (widget->focusPolicy() & Qt::TabFocus)) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// Refreshes the bar from the top two screens. It runs after a change of the stack and when a
// connected navigation item changes, as a new title below the top alters the back control's text.
void UINavigationController::updateBar()
{
    if (!m_bar)
        return;
    UIViewController* top = topViewController();
    m_title->setText(top ? top->navigationItem()->title() : QString());
    m_title->setAccessibleName(QString());
    if (m_stack.size() >= 2) {
        const QString previous = m_stack[m_stack.size() - 2]->navigationItem()->title();
        m_back->setText(backTitle(previous));
        m_back->setAccessibleName(tr("Back to %1").arg(previous));
        m_back->setToolTip(tr("Back to %1 (Esc or Alt+Left)").arg(previous));
        m_back->show();
    } else {
        m_back->hide();
    }
    UIBarButtonItem* right = top ? top->navigationItem()->rightBarButtonItem() : nullptr;
    // The previous button is hidden, not deleted: it belongs to its navigation item and returns
    // when that screen is on top again.
    if (m_shownRight && m_shownRight != right)
        m_shownRight->hide();
    if (right) {
        if (right->parentWidget() != m_bar)
            right->setParent(m_bar);
        right->show();
    }
    m_shownRight = right;
    for (const auto& controller : m_stack) {
        // A unique connection, because this loop runs on every refresh and must not add a second
        // call for the same item.
        connect(controller->navigationItem(), &UINavigationItem::changed, this,
            &UINavigationController::updateBar, Qt::UniqueConnection);
    }
    layoutBar();
}

// The title is inset equally on both sides by the wider control plus 4, which keeps it centred. In
// a bar 400 wide the area starts at 6 and is 388 wide; controls of 60 and 44 give an inset of 64,
// so the title starts at 70 and is 260 wide, its middle at 200.
void UINavigationController::layoutBar()
{
    const QRect area = m_bar->rect().adjusted(barMargin, 0, -barMargin, 0);
    int left = 0;
    int right = 0;
    if (m_back->isVisibleTo(m_bar)) {
        const QSize hint = m_back->sizeHint().expandedTo(QSize(44, 44));
        m_back->setGeometry(area.left(), area.center().y() - hint.height() / 2, hint.width(), hint.height());
        left = hint.width();
    }
    if (m_shownRight) {
        const QSize hint = m_shownRight->sizeHint().expandedTo(QSize(44, 44));
        m_shownRight->setGeometry(area.right() - hint.width() + 1, area.center().y() - hint.height() / 2,
            hint.width(), hint.height());
        right = hint.width();
    }
    const int side = std::max(left, right) + 4;
    m_title->setGeometry(area.left() + side, 0, std::max(0, area.width() - 2 * side), m_bar->height());
}

void UINavigationController::layoutContent()
{
    // The slide sets the geometry of both views itself; its finish handler calls here again for
    // the final size.
    if (m_animation)
        return;
    if (UIViewController* top = topViewController())
        top->view()->setGeometry(m_content->rect());
}

bool UINavigationController::eventFilter(QObject* watched, QEvent* event)
{
    // The content and the bar's children are placed by hand, so each resize must be followed here.
    // The bar also gets a LayoutRequest when a child's size hint changes.
    if (watched == m_content && event->type() == QEvent::Resize)
        layoutContent();
    else if (watched == m_bar && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        layoutBar();
    else if (watched == m_container && event->type() == QEvent::Show && !m_appeared) {
        // The bottom screen appears with the stack, the first time it is shown.
        m_appeared = true;
        if (UIViewController* top = topViewController()) {
            top->viewWillAppear(false);
            layoutContent();
            focusFirstControl(top);
        }
    }
    return UIViewController::eventFilter(watched, event);
}
