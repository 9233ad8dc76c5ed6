#include "ui/ModalOverlay.h"

#include "core/FreedMemory.h"
#include "ui/KeyActions.h"
#include "ui/Theme.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCoro/QCoroSignal>
#include <QPainter>
#include <QVariantAnimation>

namespace quintavel::ui {

namespace {

// Assistive technology sees an overlay as a modal dialog, so a screen reader keeps to
// it and leaves the screen under the barrier alone, as the keyboard does.
class ModalOverlayAccessible : public QAccessibleWidget {
public:
    explicit ModalOverlayAccessible(QWidget *overlay) : QAccessibleWidget(overlay, QAccessible::Dialog) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.modal = true;
        return s;
    }
};

QAccessibleInterface *modalOverlayAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(ModalOverlay::staticMetaObject.className()) && object->isWidgetType())
        return new ModalOverlayAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

ModalOverlay::ModalOverlay(QWidget *context, bool barrierDismissible)
    : QWidget(context ? context->window() : nullptr), m_host(context ? context->window() : nullptr),
      m_dismissible(barrierDismissible)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(modalOverlayAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);
    // Only the top overlay's is live (KeyRouter).
    KeyActions::bind(this, QStringLiteral("dialog.close"), [this] { escapePressed(); });
    hide();
    if (m_host)
        m_host->installEventFilter(this);
}

QList<ModalOverlay *> ModalOverlay::openOverlays(const QWidget *context)
{
    QList<ModalOverlay *> list;
    if (!context || !context->window())
        return list;
    for (auto *child : context->window()->findChildren<ModalOverlay *>(Qt::FindDirectChildrenOnly))
        if (child->isOpen())
            list << child;
    return list;
}

void ModalOverlay::open()
{
    if (m_open || m_closed)
        return;
    m_open = true;
    m_previousFocus = QApplication::focusWidget();
    if (m_host)
        setGeometry(m_host->rect());
    layoutPanel();
    opening();
    show();
    raise();
    // Fade the barrier in; the panel itself appears at once or animates in a subclass.
    auto *fade = new QVariantAnimation(this);
    fade->setDuration(150);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_barrierOpacity = v.toReal();
        update();
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void ModalOverlay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // On opening, and again when an overlay that stepped aside for a screen shows again:
    // the keyboard belongs to the overlay on top.
    if (m_open)
        focusFirstControl();
}

void ModalOverlay::focusFirstControl()
{
    // The first control of the panel, else the overlay itself, so Escape reaches it.
    if (QWidget *p = panel()) {
        if (QWidget *first = nextControl(p, true, p)) {
            first->setFocus(Qt::PopupFocusReason);
            return;
        }
    }
    setFocus(Qt::PopupFocusReason);
}

QWidget *ModalOverlay::nextControl(QWidget *from, bool next, const QWidget *within) const
{
    // The window's focus chain is a ring holding every widget of the window: a test page
    // beneath a sheet puts thousands before the sheet's first control, so the walk goes
    // all the way round rather than giving up after a fixed number of steps.
    for (QWidget *w = from;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return nullptr;
        if (w != this && within->isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
}

void ModalOverlay::done(int result)
{
    if (m_closed)
        return;
    m_closed = true;
    m_open = false;
    m_result = result;
    hide();
    if (m_previousFocus)
        m_previousFocus->setFocus(Qt::PopupFocusReason);
    emit finished(result);
    deleteLater();
    core::FreedMemory::giveBackSoon();
}

QCoro::Task<int> ModalOverlay::exec()
{
    if (m_closed)
        co_return m_result;
    open();
    const int result = co_await qCoro(this, &ModalOverlay::finished);
    co_return result;
}

void ModalOverlay::layoutPanel()
{
    if (QWidget *p = panel())
        p->setGeometry(panelGeometry());
}

void ModalOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor c = Colors::barrier;
    c.setAlphaF(c.alphaF() * m_barrierOpacity);
    painter.fillRect(rect(), c);
}

void ModalOverlay::mousePressEvent(QMouseEvent *event)
{
    const QWidget *p = panel();
    if (m_dismissible && (!p || !p->geometry().contains(event->position().toPoint())))
        dismiss();
    event->accept();
}

void ModalOverlay::escapePressed()
{
    // A non-dismissible overlay keeps its place.
    if (m_dismissible)
        dismiss();
}

bool ModalOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::Resize && m_open) {
        setGeometry(m_host->rect());
        layoutPanel();
    }
    return QWidget::eventFilter(watched, event);
}

// Tab stays inside the overlay, as in a modal window.
bool ModalOverlay::focusNextPrevChild(bool next)
{
    QWidget *current = QApplication::focusWidget();
    if (QWidget *w = nextControl(current ? current : this, next, this))
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace quintavel::ui
