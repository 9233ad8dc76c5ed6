#pragma once

#include "ui/AlertDialog.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <functional>

namespace quintavel::screens {

// The general titled dialog: a title, a muted text and the caller's actions in the
// caller's order. A tap outside closes it.
class CustomDialog {
public:
    struct Action {
        QString text;
        std::function<void()> onPressed; // runs after the dialog closed
        ui::AlertDialog::ActionStyle style = ui::AlertDialog::ActionStyle::Text;
    };

    // The index of the pressed action, or ui::ModalOverlay::kDismissed.
    static QCoro::Task<int> showCustomDialog(QList<Action> actions, QString content, QWidget *context,
                                             QString title);
};

} // namespace quintavel::screens
