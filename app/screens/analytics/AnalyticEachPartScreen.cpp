/*
 * Puts AnalyticEachPartBody under a titled bar with a close icon; the body reads its figures while
 * being constructed, so they must be computed beforehand.
 */
#include "screens/analytics/AnalyticEachPartScreen.h"

#include "screens/analytics/AnalyticEachPartBody.h"
#include "ui/TopBar.h"

namespace quintavel::screens {

AnalyticEachPartScreen::AnalyticEachPartScreen(QWidget *parent)
    : ui::PlainScreen(QStringLiteral("คะแนนแต่ละพาร์ท"), new AnalyticEachPartBody, parent)
{
    setObjectName(QStringLiteral("AnalyticEachPartScreen"));
    topBar()->setCloseIcon(QStringLiteral("close-circle"));
}

} // namespace quintavel::screens
