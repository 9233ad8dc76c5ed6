/*
 * A scroll area holding one column: a text for the empty case, then the card grid, then a stretch
 * that keeps both at the top. Derived views pass the text to the constructor and then call addCard
 * for each entry; the cards are also kept in a list for lookup.
 */
#include "screens/quiz/QuizCardGrid.h"

#include "ui/CardButton.h"
#include "ui/CardGrid.h"
#include "ui/ScrollColumn.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

QuizCardGrid::QuizCardGrid(const QString &emptyText, QWidget *parent) : QScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *column = ui::scrollColumn(this);
    auto *empty = ui::Theme::apply(new QLabel(emptyText), ui::TextRole::BodyLarge);
    empty->setObjectName(QStringLiteral("emptyGrid"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setWordWrap(true);
    empty->setStyleSheet(QStringLiteral("color: %1;").arg(ui::Colors::mutedText.name()));
    m_empty = empty;
    m_empty->setVisible(!emptyText.isEmpty());
    column->addWidget(m_empty);
    m_grid = new ui::CardGrid;
    // At 600 pixels there are three columns, at 599 two.
    m_grid->setColumnsByWindowWidth(600, 3, 2);
    column->addWidget(m_grid);
    column->addStretch();
}

ui::CardButton *QuizCardGrid::addCard(const QString &title, const QString &line)
{
    auto *card = ui::titleCard(title, line);
    m_grid->addCard(card);
    m_cards << card;
    // The first card hides the text for good: this class has no way to remove cards.
    m_empty->hide();
    return card;
}

int QuizCardGrid::columnCount() const { return m_grid->columnCount(); }

} // namespace quintavel::screens
