/*
 * Wraps the list of groups for one part label in a screen titled with that label; all loading and
 * opening happens in the wrapped widget.
 */
#include "screens/fav_answer/FavAnswerList.h"

#include "screens/fav_answer/FavAnswerListDetail.h"
#include "ui/TopBar.h"

namespace quintavel::screens {

FavAnswerList::FavAnswerList(const QString &part, QWidget *parent)
    : ui::PlainScreen(part, nullptr, parent), m_detail(new FavAnswerListDetail(part))
{
    setObjectName(QStringLiteral("FavAnswerList"));
    topBar()->setCloseIcon(QStringLiteral("close-circle"));
    setBody(m_detail);
}

} // namespace quintavel::screens
