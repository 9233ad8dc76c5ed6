/*
 * Builds all the questions of one page at once inside a scroll area, as Reading or Listening
 * widgets by the test state's part at that moment. The content widget owns them; m_questions only
 * gives access to them in page order.
 */
#include "screens/test_section/TestListView.h"

#include "screens/test_section/ListeningQuestion.h"
#include "screens/test_section/ReadingQuestion.h"
#include "state/TestAndQuizProvider.h"
#include "ui/Theme.h"

#include <QVBoxLayout>

namespace quintavel::screens {

TestListView::TestListView(const std::vector<core::Questions> &questions, QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("testListView"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);

    // It has no parent until setWidget takes it over, which comes last because Qt wants the layout
    // in place by then.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("testListContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, ui::Spacing::s, 0, 80); // room for the page controls
    column->setSpacing(ui::Spacing::l);
    const bool reading = state::testState().testPart == core::TestPart::reading;
    for (size_t i = 0; i < questions.size(); ++i) {
        const bool last = i + 1 == questions.size();
        // The cast gives both branches a common pointer type; without it the conditional would not
        // compile.
        QuestionView *question = reading ? static_cast<QuestionView *>(new ReadingQuestion(questions[i], last, content))
                                         : new ListeningQuestion(questions[i], last, content);
        column->addWidget(question);
        m_questions.append(question);
    }
    column->addStretch(1);
    setWidget(content);
}

} // namespace quintavel::screens
