/*
 * Shows a transient message as a direct child label of the window, so a later call can find the
 * earlier bar there and replace it. The plain form hides and deletes itself when its single-shot
 * timer fires; the form with an action builds on it, adds a button and stops the timer. An event
 * filter on the window places the bar again on resize and raises it after children are added.
 */
#include "ui/MessageBar.h"

#include "ui/Theme.h"

#include <QEvent>
#include <QPushButton>

namespace quintavel::ui {

MessageBar::MessageBar(QWidget *window, const QString &text) : QLabel(text, window)
{
    setObjectName(QStringLiteral("messageBar"));
    setAccessibleName(text);
    setWordWrap(true);
    setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    Theme::apply(this, TextRole::BodyMedium);
    setStyleSheet(QStringLiteral("QLabel#messageBar { background: %1; color: white; border-radius: 8px;"
                                 " padding: 14px 20px; }")
                      .arg(Colors::slate.name()));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    window->installEventFilter(this);
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDurationMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        hide();
        deleteLater();
    });
}

// A replaced or closed bar stays a child until its deferred deletion runs; the visibility test
// skips it.
MessageBar *MessageBar::current(const QWidget *context)
{
    if (!context || !context->window())
        return nullptr;
    for (auto *bar : context->window()->findChildren<MessageBar *>(Qt::FindDirectChildrenOnly))
        if (bar->isVisible())
            return bar;
    return nullptr;
}

MessageBar *MessageBar::show(QWidget *context, const QString &text)
{
    if (!context || !context->window())
        return nullptr;
    QWidget *window = context->window();
    // Hiding comes first because deleteLater() acts only back in the event loop; until then the
    // old bar would show alongside the new one.
    for (auto *old : window->findChildren<MessageBar *>(Qt::FindDirectChildrenOnly)) {
        old->m_timer.stop();
        old->hide();
        old->deleteLater();
    }
    auto *bar = new MessageBar(window, text);
    bar->place();
    // The static show() overloads hide QWidget::show(), so the call has to be qualified.
    bar->QLabel::show();
    bar->raise();
    bar->m_timer.start();
    return bar;
}

MessageBar *MessageBar::show(QWidget *context, const QString &text, const QString &actionText,
                             std::function<void()> action)
{
    MessageBar *bar = show(context, text);
    if (!bar)
        return nullptr;
    // The constructor lets clicks fall through to what lies beneath, which would also keep them
    // from the button.
    bar->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    auto *button = new QPushButton(actionText, bar);
    button->setObjectName(QStringLiteral("messageBarAction"));
    button->setAccessibleName(actionText);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(Theme::font(TextRole::TitleMedium));
    button->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none; padding: 6px 10px; }"
                                         "QPushButton:focus, QPushButton:hover { background: rgba(255,255,255,0.12);"
                                         " border-radius: 6px; }")
                              .arg(Colors::primaryLight.name()));
    button->adjustSize();
    // The right padding keeps the text clear of the button: a 100 px button gives 128 px, of which
    // 12 are the gap at the bar's edge set in place() and 16 separate it from the text.
    bar->setStyleSheet(QStringLiteral("QLabel#messageBar { background: %1; color: white; border-radius: 8px;"
                                      " padding: 14px %2px 14px 20px; }")
                           .arg(Colors::slate.name())
                           .arg(button->width() + 28));
    connect(button, &QPushButton::clicked, bar, [bar, action = std::move(action)] {
        bar->m_timer.stop();
        bar->hide();
        bar->deleteLater();
        if (action)
            action();
    });
    // Set before place(), which moves the button only through m_action and measures the height
    // again with the wider padding.
    bar->m_action = button;
    bar->place();
    button->show();
    // What the action saves (a submitted attempt) would be lost with the bar: it stays
    // until it is used or another message takes its place.
    bar->m_timer.stop();
    return bar;
}

void MessageBar::place()
{
    QWidget *window = parentWidget();
    if (!window)
        return;
    const int margin = Spacing::m;
    // Where the margins leave at least 640 px, the width stops there: a 1000 px window puts the
    // bar at x = 180.
    const int width = qMin(window->width() - 2 * margin, 640);
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    setGeometry((window->width() - width) / 2, window->height() - height - margin, width, height);
    if (m_action)
        m_action->move(width - m_action->width() - 12, (height - m_action->height()) / 2);
}

bool MessageBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    // Stay above overlays opened after the message.
    if (watched == parentWidget() && event->type() == QEvent::ChildAdded)
        QTimer::singleShot(0, this, [this] { raise(); });
    return QLabel::eventFilter(watched, event);
}

} // namespace quintavel::ui
