#pragma once

// A text button on a coloured, fully rounded box (the results' and top bars' actions).

#include <QColor>
#include <QPushButton>

namespace quintavel::ui {

class PillButton : public QPushButton {
    Q_OBJECT
public:
    PillButton(const QString &text, const QColor &color, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void restyle();
    QColor m_color;
    int m_radius = -1;
};

} // namespace quintavel::ui
