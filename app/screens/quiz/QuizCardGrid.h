#pragma once

// The scrolling grid the quiz lists of a part share: three columns of cards when the
// window is at least 600 logical pixels wide, two below; a muted line while it is empty
// (none for an empty `emptyText`).

#include <QList>
#include <QScrollArea>

namespace quintavel::ui {
class CardButton;
class CardGrid;
} // namespace quintavel::ui

namespace quintavel::screens {

class QuizCardGrid : public QScrollArea {
    Q_OBJECT
public:
    explicit QuizCardGrid(const QString &emptyText, QWidget *parent = nullptr);

    // Adds a card showing `title` over `line`; its accessible name is both.
    ui::CardButton *addCard(const QString &title, const QString &line);
    QList<ui::CardButton *> cards() const { return m_cards; }
    int columnCount() const;

private:
    ui::CardGrid *m_grid;
    QWidget *m_empty;
    QList<ui::CardButton *> m_cards;
};

} // namespace quintavel::screens
