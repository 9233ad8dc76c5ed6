#pragma once

// A modal sheet that slides up from the bottom of the window over a dimmed barrier,
// holding one content widget. Its width and height are limited (pixels, or a fraction
// of the window); taps on the barrier and Escape close it when dismissible.

#include "ui/ModalOverlay.h"

namespace quintavel::ui {

class BottomSheet : public ModalOverlay {
    Q_OBJECT
public:
    BottomSheet(QWidget *context, QWidget *content, bool dismissible = true);

    // Limits; a height fraction (0..1] of the window wins over maxHeight when set.
    void setMaximumSheetWidth(int px) { m_maxWidth = px; }
    void setMaximumSheetHeight(int px) { m_maxHeight = px; }
    void setHeightFraction(double fraction) { m_heightFraction = fraction; }
    // Fixed content height (the sheet is as tall as its content's size hint otherwise).
    void setSheetHeight(int px) { m_fixedHeight = px; }

    QWidget *content() const { return m_content; }

protected:
    QRect panelGeometry() const override;
    QWidget *panel() const override { return m_panel; }
    void opening() override;

private:
    QWidget *m_panel;
    QWidget *m_content;
    int m_maxWidth = 0;      // 0: no limit
    int m_maxHeight = 0;     // 0: no limit beyond the window
    double m_heightFraction = 0;
    int m_fixedHeight = 0;
};

} // namespace quintavel::ui
