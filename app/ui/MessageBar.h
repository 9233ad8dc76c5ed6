#pragma once

// A short message at the bottom of the window for 4 seconds. It belongs to the window,
// not to a screen, so it stays while screens are pushed or popped. A new message
// replaces the one showing.

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace quintavel::ui {

class MessageBar : public QLabel {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 4000;

    // Shows `text` in the window holding `context`. Returns the bar (owned by the window).
    static MessageBar *show(QWidget *context, const QString &text);
    // The same with an action at the bar's right end ("ลองอีกครั้ง"); pressing it closes
    // the bar and runs `action`. This bar does not time out.
    static MessageBar *show(QWidget *context, const QString &text, const QString &actionText,
                            std::function<void()> action);
    QPushButton *actionButton() const { return m_action; }
    // The bar now showing in the window of `context`, or null.
    static MessageBar *current(const QWidget *context);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MessageBar(QWidget *window, const QString &text);
    void place();
    QTimer m_timer;
    QPointer<QPushButton> m_action;
};

} // namespace quintavel::ui
