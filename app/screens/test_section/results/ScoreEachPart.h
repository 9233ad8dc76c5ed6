#pragma once

#include <QWidget>

namespace quintavel::ui { class TopBar; }

namespace quintavel::screens {

class PartScoreList;

// The right answers of each exam part of the running test's score list: the Reading
// parts for a Reading test, the Listening parts otherwise.
class ScoreEachPart : public QWidget {
    Q_OBJECT
public:
    explicit ScoreEachPart(QWidget *parent = nullptr);
    PartScoreList *list() const { return m_list; }

private:
    PartScoreList *m_list;
};

} // namespace quintavel::screens
