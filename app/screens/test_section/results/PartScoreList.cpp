/*
 * Makes one card for each part score and stacks them in the order given; an empty list leaves an
 * empty widget.
 */
#include "PartScoreList.h"

#include "ResultDetailCell.h"

#include <QVBoxLayout>

namespace quintavel::screens {

PartScoreList::PartScoreList(const QList<PartScore> &parts, QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    for (const auto &part : parts) {
        auto *cell = new ResultDetailCell(part.correct, part.total, part.label, this);
        m_cells << cell;
        column->addWidget(cell);
    }
}

} // namespace quintavel::screens
