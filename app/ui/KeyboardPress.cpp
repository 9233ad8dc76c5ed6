/*
 * Filters the whole application's events so that a key matching "focus.press" clicks the focused,
 * enabled and visible button, and consumes that press; other events pass on.
 */
#include "ui/KeyboardPress.h"

#include "ui/KeyActions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace quintavel::ui {

void KeyboardPress::install(QApplication &app)
{
    // The filter is a direct child of the application, so finding one there means it is already
    // installed.
    if (app.findChild<KeyboardPress *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app.installEventFilter(new KeyboardPress(&app));
}

bool KeyboardPress::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Auto-repeats pass through, so holding the key clicks once.
    if (key->isAutoRepeat() || !KeyActions::matches(QStringLiteral("focus.press"), key))
        return false;
    // Only the focused button itself: the event is delivered to the focus widget first.
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || button != QApplication::focusWidget() || !button->isEnabled() || !button->isVisible())
        return false;
    button->animateClick();
    return true;
}

} // namespace quintavel::ui
