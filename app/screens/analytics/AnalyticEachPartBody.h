#pragma once

#include <QScrollArea>

namespace quintavel::screens {

class PartScoreList;

// The seven part cards, in part order, each with the part's average number right over
// its number of questions.
class AnalyticEachPartBody : public QScrollArea {
    Q_OBJECT
public:
    explicit AnalyticEachPartBody(QWidget *parent = nullptr);
    PartScoreList *list() const { return m_list; }

private:
    PartScoreList *m_list;
};

} // namespace quintavel::screens
