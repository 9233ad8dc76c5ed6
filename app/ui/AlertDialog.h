#pragma once

// A dialog in the window: title, content, a row of actions, over a dimmed barrier.
// Pressing an action closes the dialog with the action's index as the result (unless the
// action is added as keep-open), then runs the action's callback. Callers await exec()
// or connect to finished().

#include "ui/ModalOverlay.h"

#include <QString>
#include <functional>

class QPushButton;
class QVBoxLayout;
class QBoxLayout;
class QLabel;

namespace quintavel::ui {

class AlertDialog : public ModalOverlay {
    Q_OBJECT
public:
    enum class ActionStyle { Text, Bold, Primary };

    // `content` may be null (title only); the dialog takes ownership.
    AlertDialog(QWidget *context, const QString &title, QWidget *content, bool barrierDismissible);
    // A dialog whose content is one text in the muted body style.
    static QLabel *contentText(const QString &text);

    // Adds an action button (left to right in call order). Returns its index.
    int addAction(const QString &text, std::function<void()> onPressed = {}, ActionStyle style = ActionStyle::Text,
                  bool closes = true);
    QPushButton *actionButton(int index) const;

    void setTitleCentered(bool centered);
    // Actions one below the other, each as wide as the dialog (long labels, choice lists).
    void setActionsVertical(bool vertical);
    void setMaximumPanelWidth(int width) { m_maxWidth = width; }

protected:
    QRect panelGeometry() const override;
    QWidget *panel() const override { return m_panel; }
    // Escape dismisses a dismissible dialog; on one that is not, it presses the action that
    // only closes (its "cancel"), if there is one.
    void escapePressed() override;

private:
    QWidget *m_panel;
    QLabel *m_title;
    QBoxLayout *m_actions;
    QList<QPushButton *> m_buttons;
    int m_maxWidth = 560;
    int m_cancelAction = -1;
};

} // namespace quintavel::ui
