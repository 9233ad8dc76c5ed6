/*
 * Sets the lesson under a bar whose own closing is turned off: the handler here releases the
 * player first and pops the page after it, and with no navigator around only the release happens.
 */
#include "screens/course/VdoScreen.h"

#include "screens/course/VdoDetailTwo.h"
#include "ui/Navigator.h"
#include "ui/TopBar.h"

namespace quintavel::screens {

VdoScreen::VdoScreen(const QString &courseTitle, const QList<core::VdoCourseModel> &records, QWidget *parent)
    : ui::PlainScreen(courseTitle, nullptr, parent)
{
    setObjectName(QStringLiteral("VdoScreen"));
    m_detail = new VdoDetailTwo(courseTitle, records);
    setBody(m_detail);
    topBar()->setClosesScreen(false);
    connect(topBar(), &ui::TopBar::closeRequested, this, [this] {
        m_detail->disposePlayer();
        if (auto *navigator = ui::Navigator::of(this))
            navigator->pop();
    });
}

} // namespace quintavel::screens
