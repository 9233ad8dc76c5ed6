#pragma once

// The full-screen stage of a video player area: an overlay over the whole window, black,
// holding the player's body. Escape closes it; the area then takes its body back.

#include "ui/ModalOverlay.h"

namespace quintavel::ui {

class FullScreenVideo : public ModalOverlay {
    Q_OBJECT
public:
    // `body` is reparented into the overlay; the caller takes it back on finished().
    FullScreenVideo(QWidget *context, QWidget *body);

protected:
    QRect panelGeometry() const override { return rect(); }
    QWidget *panel() const override { return m_body; }
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_body;
};

} // namespace quintavel::ui
