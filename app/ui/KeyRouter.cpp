#include "ui/KeyRouter.h"

#include "ui/KeyActions.h"
#include "ui/LatinKeys.h"
#include "ui/ShortcutsSheet.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcutEvent>
#include <QTextEdit>

namespace quintavel::ui {

namespace {

const char *const kAnywhereBound = "quintavelAnywhereKeys";
const char *const kEnterToScreen = "quintavelEnterToScreen";

bool isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The precedence of a live action: its focused control first, the nearer one before one
// around it, then the screen's, then the ones live anywhere.
int rank(const QAction *action, const QWidget *focus)
{
    const KeyAction &entry = KeyActions::get(KeyActions::idOf(action));
    if (!entry.focusedControl.isEmpty()) {
        int depth = 0;
        for (const QWidget *w = focus; w; w = w->parentWidget(), ++depth) {
            if (w == action->parent())
                return depth;
        }
    }
    return entry.screens.contains(ScreenKind::anywhere) ? 2000 : 1000;
}

QKeyCombination combination(const QKeyEvent *event)
{
    return QKeyCombination(event->modifiers(), Qt::Key(event->key()));
}

// Typing goes to a text field, whatever key an action would have at the same place.
bool isTextField(const QWidget *widget)
{
    if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget))
        return true;
    const auto *combo = qobject_cast<const QComboBox *>(widget);
    return combo && combo->isEditable();
}

bool controlOfKind(const QWidget *widget, const QString &kind, const QKeyEvent *event)
{
    if (kind == QLatin1String("button"))
        return qobject_cast<const QAbstractButton *>(widget) != nullptr
            && !(isEnter(event) && widget->property(kEnterToScreen).toBool());
    if (kind == QLatin1String("slider"))
        return qobject_cast<const QAbstractSlider *>(widget) != nullptr;
    return false;
}

} // namespace

void KeyRouter::install(QApplication &app)
{
    if (app.findChild<KeyRouter *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app.installEventFilter(new KeyRouter(&app));
    // The app is loaded into a window the host has already shown.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog))
            bindAnywhere(window);
    }
}

void KeyRouter::leaveEnterToScreen(QAbstractButton *button)
{
    button->setProperty(kEnterToScreen, true);
}

QAction *KeyRouter::actionFor(QWidget *window, QWidget *focus, QKeyCombination key)
{
    QAction *best = nullptr;
    int bestRank = 0;
    for (QAction *action : KeyActions::boundIn(focus ? focus : window, focus, true)) {
        if (!KeyActions::matches(KeyActions::get(KeyActions::idOf(action)), key))
            continue;
        const int r = rank(action, focus);
        if (!best || r < bestRank) {
            best = action;
            bestRank = r;
        }
    }
    return best;
}

bool KeyRouter::controlKeepsKey(const QWidget *focus, const QKeyEvent *event)
{
    if (!focus || !focus->isEnabled())
        return false;
    for (const KeyAction &entry : KeyActions::all()) {
        if (controlOfKind(focus, entry.focusedControl, event) && KeyActions::matches(entry, combination(event)))
            return true;
    }
    return false;
}

bool KeyRouter::pressFocusedButton(QWidget *focus, const QKeyEvent *event)
{
    // Space is the button's own (pressed down, then clicked when let go); Enter is not.
    auto *button = qobject_cast<QAbstractButton *>(focus);
    if (!button || !button->isEnabled() || !button->isVisible() || event->key() == Qt::Key_Space
        || !controlOfKind(button, QStringLiteral("button"), event) || !KeyActions::matches(QStringLiteral("focus.press"), event))
        return false;
    if (!event->isAutoRepeat())
        button->animateClick();
    return true;
}

bool KeyRouter::triggerFallback(QWidget *receiver, const QKeyEvent *event)
{
    QWidget *focus = QApplication::focusWidget();
    auto key = LatinKeys::fallback(event);
    // A symbol typed with Shift ("?"): some platforms give it to Qt's map with the Shift.
    if (!key && (event->modifiers() & Qt::ShiftModifier))
        key = combination(event);
    if (!key || isTextField(focus))
        return false;
    QAction *action = actionFor(receiver->window(), focus, *key);
    if (!action)
        return false;
    if (!event->isAutoRepeat() || action->autoRepeat())
        action->trigger();
    return true;
}

void KeyRouter::bindAnywhere(QWidget *window)
{
    if (window->property(kAnywhereBound).toBool())
        return;
    window->setProperty(kAnywhereBound, true);
    QPointer<QWidget> guard(window);
    KeyActions::bind(window, QStringLiteral("shortcuts.open"), [guard] {
        if (guard && !ShortcutsSheet::openIn(guard))
            ShortcutsSheet::openLive(guard);
    });
}

bool KeyRouter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show: {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->isWindow() && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog))
            bindAnywhere(widget);
        return false;
    }
    case QEvent::ShortcutOverride: {
        // Asked of the focused widget (then its parents) before any shortcut: accepted, the
        // key goes to it.
        auto *key = static_cast<QKeyEvent *>(event);
        if (controlKeepsKey(qobject_cast<QWidget *>(watched), key)) {
            key->accept();
            return true;
        }
        return false;
    }
    case QEvent::Shortcut: {
        // Qt found an action of the table for the key; which one answers is decided here.
        auto *action = qobject_cast<QAction *>(watched);
        if (!action || KeyActions::idOf(action).isEmpty())
            return false;
        const auto *shortcut = static_cast<QShortcutEvent *>(event);
        auto *owner = qobject_cast<QWidget *>(action->parent());
        if (!owner || shortcut->key().count() != 1)
            return false;
        QWidget *focus = QApplication::focusWidget();
        if (QAction *chosen = actionFor(owner->window(), focus, shortcut->key()[0]))
            chosen->trigger();
        return true;
    }
    case QEvent::KeyPress: {
        // Only where the press is delivered first, not again on its way up to the parents.
        auto *receiver = qobject_cast<QWidget *>(watched);
        QWidget *focus = QApplication::focusWidget();
        if (!receiver || (focus ? receiver != focus : !receiver->isWindow()))
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        return pressFocusedButton(focus, key) || triggerFallback(receiver, key);
    }
    default:
        return false;
    }
}

} // namespace quintavel::ui
