/*
 * Builds the spinner panel and its dialog afresh on each call and opens it before returning, so
 * the caller gets a dialog already on show and keeps the pointer to close it by.
 */
#include "screens/course/CourseLoadingDialog.h"

#include "ui/AlertDialog.h"
#include "ui/Spinner.h"

#include <QVBoxLayout>

namespace quintavel::screens {

ui::AlertDialog *CourseLoadingDialog::showLoadingDialog(QWidget *context)
{
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->addWidget(new ui::Spinner(content), 0, Qt::AlignCenter);
    auto *dialog = new ui::AlertDialog(context, QStringLiteral("ดาวน์โหลดคอร์สเรียน"), content, false);
    dialog->setObjectName(QStringLiteral("courseLoadingDialog"));
    dialog->setTitleCentered(true);
    dialog->setMaximumPanelWidth(320);
    dialog->open();
    return dialog;
}

} // namespace quintavel::screens
