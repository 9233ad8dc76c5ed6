/*
 * Moves the given body into an overlay that paints itself black and gives the body its whole area.
 */
#include "ui/FullScreenVideo.h"

#include <QPainter>

namespace quintavel::ui {

FullScreenVideo::FullScreenVideo(QWidget *context, QWidget *body) : ModalOverlay(context, true), m_body(body)
{
    setObjectName(QStringLiteral("fullScreenVideo"));
    setAccessibleName(QStringLiteral("full screen video"));
    body->setParent(this);
    // Changing a widget's parent hides it, so the body has to be shown again.
    body->show();
}

void FullScreenVideo::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Qt::black);
}

} // namespace quintavel::ui
