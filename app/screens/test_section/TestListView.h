#pragma once

// The questions of one page, in a vertically scrolling list: Reading or Listening
// questions by the test state's section; the last one knows it ends the page.

#include "core/models/Questions.h"

#include <QList>
#include <vector>
#include <QScrollArea>

namespace quintavel::screens {

class QuestionView;

class TestListView : public QScrollArea {
    Q_OBJECT
public:
    explicit TestListView(const std::vector<core::Questions> &questions, QWidget *parent = nullptr);

    QList<QuestionView *> questions() const { return m_questions; }

private:
    QList<QuestionView *> m_questions;
};

} // namespace quintavel::screens
