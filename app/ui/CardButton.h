#pragma once

#include <QAbstractButton>

class QVBoxLayout;

namespace quintavel::ui {

// A white rounded card that is one button as a whole, holding any content laid out
// top to bottom. Its accessible name is given by the caller (what the card shows).
class CardButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CardButton(const QString &accessibleName, QWidget *parent = nullptr);
    QVBoxLayout *contentLayout() const { return m_layout; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_layout;
};

} // namespace quintavel::ui
