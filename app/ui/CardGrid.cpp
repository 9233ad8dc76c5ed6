/*
 * Lays cards out row by row and rebuilds the grid when the column count changes. The count comes
 * from the window rule if one is set, otherwise from the grid's own width, and is at least 1,
 * which the division in reflow() relies on.
 */
#include "ui/CardGrid.h"

#include "ui/Theme.h"

#include <QGridLayout>
#include <QResizeEvent>

namespace quintavel::ui {

CardGrid::CardGrid(int minCardWidth, QWidget *parent) : QWidget(parent), m_minCardWidth(minCardWidth)
{
    setObjectName("cardGrid");
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(Spacing::m);
    reflow(1);
}

void CardGrid::addCard(QWidget *card)
{
    m_cards.append(card);
    reflow(m_columns);
}

void CardGrid::setColumnsByWindowWidth(int breakpoint, int wide, int narrow)
{
    m_windowRule = [breakpoint, wide, narrow](int windowWidth) { return windowWidth >= breakpoint ? wide : narrow; };
    reflow(columnsFor(width()));
}

int CardGrid::columnsFor(int width) const
{
    if (m_windowRule)
        return std::max(1, m_windowRule(window()->width()));
    const int spacing = m_grid->horizontalSpacing();
    // n cards need n widths and n - 1 gaps, hence the extra spacing on both sides of the division.
    // With cards of 340 and a spacing of 16, a width of 696 gives 712 / 356 = 2 columns, and 695
    // gives 1.
    return std::max(1, (width + spacing) / (m_minCardWidth + spacing));
}

void CardGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The grid follows the window's width, so a window resize reaches it here too.
    const int columns = columnsFor(event->size().width());
    if (columns != m_columns)
        reflow(columns);
}

void CardGrid::reflow(int columns)
{
    for (QWidget *card : m_cards)
        m_grid->removeWidget(card);
    // Columns no longer used must have their stretch reset, or they would keep taking a share of
    // the width. This needs the old m_columns, so it is updated only afterwards.
    for (int c = 0; c < std::max(m_columns, columns); ++c)
        m_grid->setColumnStretch(c, c < columns ? 1 : 0);
    m_columns = columns;
    for (int i = 0; i < m_cards.size(); ++i)
        m_grid->addWidget(m_cards[i], i / columns, i % columns, Qt::AlignTop);
}

} // namespace quintavel::ui
