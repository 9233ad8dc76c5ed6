/*
 * Shows a whole screen either as a page of the navigator or as an opaque overlay, depending on
 * where its opener sits. ScreenRoute makes the same test, overlayOf(), on opening and on closing,
 * so a screen leaves by the way it came.
 */
#include "ui/OverlayScreen.h"

#include "ui/Navigator.h"
#include "ui/Theme.h"

#include <QPainter>

namespace quintavel::ui {

OverlayScreen::OverlayScreen(QWidget *context, QWidget *screen) : ModalOverlay(context, true), m_screen(screen)
{
    m_screen->setParent(this);
    m_screen->setAutoFillBackground(true);
}

void OverlayScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Colors::background);
}

ModalOverlay *ScreenRoute::overlayOf(const QWidget *widget)
{
    // Starts at the parent: an overlay passed in is not its own answer, only one around it is.
    for (QObject *o = widget ? widget->parent() : nullptr; o; o = o->parent())
        if (auto *overlay = qobject_cast<ModalOverlay *>(o))
            return overlay;
    return nullptr;
}

void ScreenRoute::open(QWidget *context, QWidget *screen)
{
    // Overlays are checked first because Navigator::of() also finds the window's navigator for a
    // widget inside an overlay, and the screen would then open beneath it.
    if (!overlayOf(context)) {
        if (auto *navigator = Navigator::of(context)) {
            navigator->push(screen);
            return;
        }
    }
    (new OverlayScreen(context, screen))->open();
}

void ScreenRoute::close(QWidget *widget)
{
    if (auto *overlay = overlayOf(widget)) {
        overlay->dismiss();
        return;
    }
    // Only the top screen closes: a control of a screen beneath cannot close it.
    auto *navigator = Navigator::of(widget);
    if (!navigator)
        return;
    if (QWidget *screen = navigator->screenOf(widget); screen && screen == navigator->top())
        navigator->pop();
}

} // namespace quintavel::ui
