/*
 * Builds an AlertDialog from the caller's text and actions and suspends until it closes.
 */
#include "screens/common/CustomDialog.h"

#include <QLabel>

namespace quintavel::screens {

QCoro::Task<int> CustomDialog::showCustomDialog(QList<Action> actions, QString content, QWidget *context,
                                                QString title)
{
    auto *dialog = new ui::AlertDialog(context, title, ui::AlertDialog::contentText(content), true);
    dialog->setObjectName(QStringLiteral("customDialog"));
    // Added in list order, so the index that comes back can be matched to the caller's own list.
    for (const Action &action : actions)
        dialog->addAction(action.text, action.onPressed, action.style);
    co_return co_await dialog->exec();
}

} // namespace quintavel::screens
