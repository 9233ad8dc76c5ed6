#pragma once

#include <QList>
#include <QWidget>
#include <functional>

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
    // Columns chosen from the window's width instead of the card width (`wide` from
    // `breakpoint` pixels on, `narrow` below).
    void setColumnsByWindowWidth(int breakpoint, int wide, int narrow);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void reflow(int columns);
    int columnsFor(int width) const;

    int m_minCardWidth;
    std::function<int(int windowWidth)> m_windowRule;
    int m_columns = 0;
    QGridLayout *m_grid;
    QList<QWidget *> m_cards;
};

} // namespace quintavel::ui
