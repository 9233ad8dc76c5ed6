#pragma once

#include <QList>
#include <QWidget>

class QGridLayout;

namespace quintavel::ui {

// Cards in as many equal columns as the width allows (each at least `minCardWidth`
// wide), reflowed on resize, so a wide window does not stretch one card across it.
class CardGrid : public QWidget {
    Q_OBJECT
public:
    explicit CardGrid(int minCardWidth = 340, QWidget *parent = nullptr);

    void addCard(QWidget *card);
    int columnCount() const { return m_columns; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void reflow(int columns);

    int m_minCardWidth;
    int m_columns = 0;
    QGridLayout *m_grid;
    QList<QWidget *> m_cards;
};

} // namespace quintavel::ui
