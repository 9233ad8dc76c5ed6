#pragma once

#include <QAbstractButton>
#include <QColor>

class QVBoxLayout;

namespace quintavel::ui {

// A white rounded card that is one button as a whole, holding any content laid out
// top to bottom. Its accessible name is given by the caller (what the card shows).
class CardButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CardButton(const QString &accessibleName, QWidget *parent = nullptr);
    QVBoxLayout *contentLayout() const { return m_layout; }
    // A coloured outline around the card (none by default).
    void setBorderColor(const QColor &color);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Keeps the card `widthOverHeight` times as wide as it is high, or higher when its
    // content needs it (0: the content decides).
    void setAspectRatio(double widthOverHeight);

protected:
    void paintEvent(QPaintEvent *event) override;
    // The layouts ask a widget with a layout of its own for the layout's height for a
    // width, not the widget's; so the height follows the width through the minimum height.
    void resizeEvent(QResizeEvent *event) override;

private:
    QVBoxLayout *m_layout;
    double m_aspect = 0;
    QColor m_border;
};

// The card of a quiz grid: `title` in bold over `line` (left out when empty), both
// centred, the card 1.5 times as wide as it is high. Its accessible name is both lines.
CardButton *titleCard(const QString &title, const QString &line);

} // namespace quintavel::ui
