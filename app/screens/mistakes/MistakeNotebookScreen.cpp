/*
 * Puts the mistake notebook on a titled screen with a close icon, behind the signed-in check.
 */
#include "screens/mistakes/MistakeNotebookScreen.h"

#include "screens/common/GetUserId.h"
#include "screens/mistakes/MistakeNotebookView.h"
#include "ui/TopBar.h"

namespace quintavel::screens {

MistakeNotebookScreen::MistakeNotebookScreen(QWidget *parent)
    : ui::PlainScreen(QString::fromUtf8(title), nullptr, parent)
{
    setObjectName(QStringLiteral("MistakeNotebookScreen"));
    topBar()->setCloseIcon(QStringLiteral("close-circle"));
    // Passed as a factory, so no notebook is created or loaded until GetUserId calls it.
    setBody(new GetUserId([] { return new MistakeNotebookView; }));
}

} // namespace quintavel::screens
