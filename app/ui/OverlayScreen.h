#pragma once

// A whole screen shown above the window's open sheets and dialogs. A screen opened from
// inside a sheet (a word list from an answer sheet, a meaning from that list) must cover
// the sheet, which the navigator below all overlays cannot do. Escape closes it.
// ScreenRoute picks this or the navigator, so screens need not know where they live.

#include "ui/ModalOverlay.h"

namespace quintavel::ui {

class OverlayScreen : public ModalOverlay {
    Q_OBJECT
public:
    // Takes ownership of `screen`.
    OverlayScreen(QWidget *context, QWidget *screen);
    QWidget *screen() const { return m_screen; }

protected:
    QRect panelGeometry() const override { return rect(); }
    QWidget *panel() const override { return m_screen; }
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_screen;
};

// Opening and closing a screen wherever its opener lives.
class ScreenRoute {
public:
    // Pushes `screen` on the navigator, or, when `context` is inside an overlay (a sheet,
    // a dialog, another overlay screen), opens it as an OverlayScreen above it.
    static void open(QWidget *context, QWidget *screen);
    // Closes the screen holding `widget`: its overlay, or its page on the navigator.
    static void close(QWidget *widget);
    // The overlay holding `widget`, if any.
    static ModalOverlay *overlayOf(const QWidget *widget);
};

} // namespace quintavel::ui
