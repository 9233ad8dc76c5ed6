/*
 * Builds the dialogs that report on saving or deleting a word: progress, success, failure and a
 * sign-in request. They share makeDialog() for their common look and differ in content, buttons
 * and whether they can be dismissed. Closing the success dialog can go further: for a saved word
 * it refetches the list and then closes the screen behind it as well.
 */
#include "VocabWordDialogs.h"

#include "core/Settings.h"
#include "services/browser/UrlLauncher.h"
#include "state/Providers.h"
#include "state/VocabMeaningProvider.h"
#include "ui/AlertDialog.h"
#include "ui/OverlayScreen.h"
#include "ui/Spinner.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {

// Title alignment and the width limit of 420 are set here alone, so the dialogs stay alike. A null
// content is passed on for a dialog that has just a title.
ui::AlertDialog *makeDialog(QWidget *context, const QString &title, QWidget *content, bool dismissible)
{
    auto *dialog = new ui::AlertDialog(context, title, content, dismissible);
    dialog->setTitleCentered(true);
    dialog->setMaximumPanelWidth(420);
    return dialog;
}

QLabel *centredText(const QString &text)
{
    auto *label = ui::AlertDialog::contentText(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Both pointers are QPointers taken by value: the coroutine keeps its own copies across the wait,
// and either widget may be destroyed before the fetch ends. The dialog stays up until then, and is
// closed before the screen it belongs to.
QCoro::Task<void> closeAfterRefetch(QPointer<ui::AlertDialog> dialog, QPointer<QWidget> screen)
{
    co_await state::Providers::get<state::VocabMeaningProvider>().getSaveWord();
    if (dialog)
        dialog->done(0);
    if (screen)
        ui::ScreenRoute::close(screen);
}

} // namespace

// The dialog cannot be dismissed by the learner and has no button, so the caller has to close it
// through the returned pointer when the work is done.
ui::AlertDialog *VocabWordDialogs::showSaveDialog(QWidget *context, const QString &title)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->addWidget(new ui::Spinner(content), 0, Qt::AlignHCenter);
    auto *dialog = makeDialog(context, title, content, false);
    dialog->setObjectName(QStringLiteral("progressDialog"));
    dialog->open();
    return dialog;
}

void VocabWordDialogs::showSuccessDialog(QWidget *context)
{
    auto *dialog = makeDialog(context, QStringLiteral("สำเร็จ"), nullptr, true);
    dialog->setObjectName(QStringLiteral("successDialog"));
    // The handler holds guarded pointers because it runs at some later click, when the context
    // screen may no longer exist.
    QPointer<ui::AlertDialog> self(dialog);
    QPointer<QWidget> screen(context);
    dialog->addAction(
        QStringLiteral("ปิด"),
        [self, screen] {
            // The flag is read at the click. For a saved word, closeAfterRefetch() closes dialog
            // and screen; otherwise the dialog alone closes and the screen stays.
            if (state::Providers::get<state::VocabMeaningProvider>().isSavedWord)
                closeAfterRefetch(self, screen);
            else if (self)
                self->done(0);
        },
        ui::AlertDialog::ActionStyle::Text, false);
    dialog->open();
}

// The status is appended to the message as it is, so the learner can quote it when contacting
// support.
void VocabWordDialogs::showFailDialog(QWidget *context, const QString &status)
{
    auto *dialog = makeDialog(context, QStringLiteral("ไม่สำเร็จ"),
                              centredText(QStringLiteral("ไม่สำเร็จ กรุณาติดต่อแอดมิน : ") + status), true);
    dialog->setObjectName(QStringLiteral("failDialog"));
    // addAction() returns the handle by which actionButton() finds the button again, here to give
    // it the error colour. The chat link is looked up in the settings at the click.
    const int contact = dialog->addAction(QStringLiteral("ติดต่อแอดมิน"), [] {
        services::UrlLauncher::launch(core::Settings::current().chatLinks.meaningFailure);
    });
    dialog->actionButton(contact)->setStyleSheet(QStringLiteral("QPushButton { color: %1; }").arg(ui::Colors::error.name()));
    dialog->addAction(QStringLiteral("ปิด"));
    dialog->open();
}

// Offers no way to sign in from here; the text asks the learner to do so before saving.
void VocabWordDialogs::showLoginErrDialog(QWidget *context)
{
    auto *dialog = makeDialog(context, QStringLiteral("ไม่สำเร็จ"),
                              centredText(QStringLiteral("กรุณาลอคอินเข้าสู่ระบบก่อนบันทึก")), true);
    dialog->setObjectName(QStringLiteral("loginErrorDialog"));
    dialog->addAction(QStringLiteral("ปิด"));
    dialog->open();
}

} // namespace quintavel::screens
