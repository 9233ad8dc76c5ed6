/*
 * Puts the vocabulary entry cards under a titled top bar with a close icon; the cards do the
 * navigating.
 */
#include "WebVocabScreen.h"

#include "WebVocabBody.h"
#include "ui/TopBar.h"

namespace quintavel::screens {

WebVocabScreen::WebVocabScreen(QWidget *parent)
    : ui::PlainScreen(QStringLiteral("คำศัพท์จากข้อสอบ"), new WebVocabBody, parent)
{
    setObjectName(QStringLiteral("WebVocabScreen"));
    topBar()->setCloseIcon(QStringLiteral("close-circle"));
}

} // namespace quintavel::screens
