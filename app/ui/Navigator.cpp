/*
 * Keeps a stack of full-size child screens and moves between them, sliding sideways when animation
 * is on. A push or pop changes m_stack at once; the slide that follows is only for show, and its
 * callback tidies up by hiding the covered screen or deleting the popped one. Every change starts
 * with finishTransition(), so at most one slide runs and its callback is done before the stack
 * changes again. The stack holds QPointers: a screen deleted elsewhere turns null and is skipped.
 */
#include "ui/Navigator.h"

#include "core/FreedMemory.h"

#include <QEasingCurve>
#include <QResizeEvent>
#include <QVariantAnimation>

namespace quintavel::ui {

namespace {
constexpr int kTransitionMs = 400;
}

Navigator::Navigator(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("navigator"));
}

Navigator *Navigator::of(const QWidget *widget)
{
    // The walk starts at the widget itself, so a navigator is its own answer. The search through
    // the whole window comes second.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *nav = qobject_cast<Navigator *>(const_cast<QWidget *>(w)))
            return nav;
    }
    if (widget && widget->window())
        return widget->window()->findChild<Navigator *>();
    return nullptr;
}

QWidget *Navigator::top() const
{
    for (auto it = m_stack.crbegin(); it != m_stack.crend(); ++it)
        if (*it)
            return *it;
    return nullptr;
}

QList<QWidget *> Navigator::screens() const
{
    QList<QWidget *> list;
    for (const auto &s : m_stack)
        if (s)
            list << s.data();
    return list;
}

void Navigator::push(QWidget *screen)
{
    if (!screen)
        return;
    finishTransition();
    QWidget *below = top();
    screen->setParent(this);
    screen->setGeometry(rect());
    m_stack.append(screen);
    screen->show();
    screen->raise();
    screen->setFocus(Qt::OtherFocusReason);
    // The first screen has nothing to slide over, and without a width there is no distance to
    // slide.
    if (m_animated && below && width() > 0) {
        slide(screen, width(), 0, [this] { showOnly(top()); });
    } else {
        showOnly(screen);
    }
    emit changed();
}

bool Navigator::pop()
{
    finishTransition();
    // Entries whose screen was deleted elsewhere go first, so the size check counts live screens
    // and top() below cannot be null.
    m_stack.removeAll(QPointer<QWidget>());
    if (m_stack.size() <= 1)
        return false;
    // Off the stack before it slides: while it leaves, top() and screenOf() already answer from
    // the screens that remain.
    QPointer<QWidget> leaving = m_stack.takeLast();
    QWidget *below = top();
    below->setGeometry(rect());
    below->show();
    if (m_animated && leaving && width() > 0) {
        leaving->raise();
        slide(leaving, 0, width(), [this, leaving] {
            discard(leaving);
            showOnly(top());
        });
    } else {
        discard(leaving);
        showOnly(below);
    }
    below->setFocus(Qt::OtherFocusReason);
    emit changed();
    return true;
}

void Navigator::popUntil(const QWidget *screen)
{
    if (!screens().contains(const_cast<QWidget *>(screen)))
        return;
    // Each pop() finishes the slide of the one before, so only the last screen removed is seen
    // sliding.
    while (top() && top() != screen && pop()) {
    }
}

void Navigator::closeScreenOf(const QWidget *widget)
{
    if (QWidget *screen = screenOf(widget)) {
        popUntil(screen);
        pop();
    }
}

QWidget *Navigator::screenOf(const QWidget *widget) const
{
    if (!widget)
        return nullptr;
    for (QWidget *screen : screens()) {
        if (screen == widget || screen->isAncestorOf(widget))
            return screen;
    }
    return nullptr;
}

void Navigator::replaceAll(QWidget *screen)
{
    finishTransition();
    // The stack must be empty before push(), which then finds no screen below and shows the new
    // one without a slide.
    const auto old = m_stack;
    m_stack.clear();
    for (const auto &s : old)
        discard(s);
    push(screen);
}

void Navigator::discard(QWidget *screen)
{
    if (!screen)
        return;
    screen->hide();
    // Deleted later: the pop may come from a button of the screen itself.
    screen->deleteLater();
    core::FreedMemory::giveBackSoon();
}

void Navigator::showOnly(QWidget *screen)
{
    for (const auto &s : m_stack) {
        if (!s)
            continue;
        s->setGeometry(rect());
        s->setVisible(s == screen);
    }
}

void Navigator::slide(QWidget *moving, int fromX, int toX, std::function<void()> done)
{
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(kTransitionMs);
    animation->setEasingCurve(QEasingCurve::InOutCubic);
    animation->setStartValue(fromX);
    animation->setEndValue(toX);
    QPointer<QWidget> target = moving;
    connect(animation, &QVariantAnimation::valueChanged, this, [target](const QVariant &x) {
        if (target)
            target->move(x.toInt(), 0);
    });
    m_transition = animation;
    m_transitionDone = std::move(done);
    connect(animation, &QVariantAnimation::finished, this, [this] { finishTransition(); });
    moving->move(fromX, 0);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Ends a running transition at once (a new push or pop while one slides).
void Navigator::finishTransition()
{
    // Stopping midway emits no finished signal, so the callback is run by hand below. It is taken
    // out of the member first, so it runs once even if it leads back here.
    if (m_transition) {
        auto *animation = m_transition.data();
        m_transition = nullptr;
        animation->stop();
    }
    if (auto done = std::exchange(m_transitionDone, {}))
        done();
}

void Navigator::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (const auto &s : m_stack)
        if (s)
            s->setGeometry(rect());
}

} // namespace quintavel::ui
