#pragma once

// The stack of screens inside the root. The bottom screen is the home screen; pushed
// screens cover it, and closing them returns to the one below. Only the top screen is
// shown. Screens are owned by the navigator and deleted when popped.

#include <QList>
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace quintavel::ui {

class Navigator : public QWidget {
    Q_OBJECT
public:
    explicit Navigator(QWidget *parent = nullptr);

    // The navigator that `widget` lives in: its nearest ancestor, or, for a widget in an
    // overlay of the window (a dialog, a sheet), the navigator of that window.
    static Navigator *of(const QWidget *widget);

    void push(QWidget *screen);
    // Removes the top screen; the home screen is never popped. False when nothing was popped.
    bool pop();
    // Removes every screen and makes `screen` the only one.
    void replaceAll(QWidget *screen);
    // Pops until `screen` is on top (no-op if it is not in the stack).
    void popUntil(const QWidget *screen);
    // Pops the screen that holds `widget` and every screen above it (no-op if no screen
    // of the stack holds it).
    void closeScreenOf(const QWidget *widget);
    // The screen of the stack that is `widget` or holds it; null when none does.
    QWidget *screenOf(const QWidget *widget) const;

    QWidget *top() const;
    QList<QWidget *> screens() const;
    int depth() const { return int(m_stack.size()); }
    bool canPop() const { return m_stack.size() > 1; }

    // Page changes slide over 400 ms when on (the app), switch at once when off (default).
    void setAnimated(bool animated) { m_animated = animated; }
    bool isAnimated() const { return m_animated; }

signals:
    void changed();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showOnly(QWidget *screen);
    void slide(QWidget *moving, int fromX, int toX, std::function<void()> done);
    void finishTransition();
    void discard(QWidget *screen);

    QList<QPointer<QWidget>> m_stack;
    bool m_animated = false;
    QPointer<QVariantAnimation> m_transition;
    std::function<void()> m_transitionDone;
};

} // namespace quintavel::ui
