#pragma once

#include "PartScoreTally.h"

#include <QWidget>

namespace quintavel::screens {

class ResultDetailCell;

// The part cards of one section, in part order, 10 apart.
class PartScoreList : public QWidget {
    Q_OBJECT
public:
    explicit PartScoreList(const QList<PartScore> &parts, QWidget *parent = nullptr);
    QList<ResultDetailCell *> cells() const { return m_cells; }

private:
    QList<ResultDetailCell *> m_cells;
};

} // namespace quintavel::screens
