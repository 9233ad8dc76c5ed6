#pragma once

// The one place that decides which action of the key table a key press reaches. Actions are
// QActions (KeyActions::bind), so Qt's shortcut map finds them, with its Latin fallback
// for letters typed on another layout; the router then
// - gives a focused control the keys the table leaves to it (a button takes Enter and
//   space, a slider its arrows), before any action sees them;
// - picks among the actions live for the key: a focused control's first, then the
//   screen's, then the ones live anywhere; an open dialog holds the keys of what lies under
//   it, so only its own actions and those live anywhere are left;
// - finds the key a press would be on the US layout when Qt gives none that an action
//   has: the Thai layout's digit row ("ๅ/-ภ") and "?" (LatinKeys);
// - binds the actions live anywhere (the shortcuts sheet) on every window.
// Text fields keep what they type: Qt asks them first.

#include <QObject>

class QAbstractButton;
class QAction;
class QApplication;
class QKeyEvent;
class QWidget;

namespace quintavel::ui {

class KeyRouter : public QObject {
    Q_OBJECT
public:
    // Watches the application's key presses and shortcuts; once per application.
    static void install(QApplication &app);

    // A button that is one of a screen's choices (the vocabulary quiz's): space picks it,
    // Enter is left to the screen (it submits the pick).
    static void leaveEnterToScreen(QAbstractButton *button);

    // The action `key` reaches in the window of `focus` (or `window` when nothing has the
    // focus), by the rules above; null when none is live.
    static QAction *actionFor(QWidget *window, QWidget *focus, QKeyCombination key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    static bool controlKeepsKey(const QWidget *focus, const QKeyEvent *event);
    static bool pressFocusedButton(QWidget *focus, const QKeyEvent *event);
    static bool triggerFallback(QWidget *receiver, const QKeyEvent *event);
    static void bindAnywhere(QWidget *window);
};

} // namespace quintavel::ui
