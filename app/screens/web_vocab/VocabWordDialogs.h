#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

class QWidget;

namespace quintavel::ui { class AlertDialog; }

namespace quintavel::screens {

// The dialogs of saving and deleting a word, all with centred texts.
class VocabWordDialogs {
public:
    // A progress dialog the flow closes itself when the reply arrives.
    static ui::AlertDialog *showSaveDialog(QWidget *context, const QString &title);
    // "สำเร็จ". Its "ปิด" on a saved word first fetches the saved words again, then closes
    // the dialog and the meaning screen holding `context`; otherwise it closes the dialog.
    static void showSuccessDialog(QWidget *context);
    // "ไม่สำเร็จ" with the status, and a way to contact the admin.
    static void showFailDialog(QWidget *context, const QString &status);
    // "ไม่สำเร็จ": sign in before saving.
    static void showLoginErrDialog(QWidget *context);
};

} // namespace quintavel::screens
