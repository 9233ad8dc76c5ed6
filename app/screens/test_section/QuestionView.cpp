/*
 * Holds what question widgets have in common: the column, the choices with their keys, and the
 * review rows. A subclass adds its own content through column and calls addChoices and
 * addReviewRows at the places where those should appear. The review rows start hidden and are
 * filled when the shared test state leaves the new-test status. Closing the answer sheet is passed
 * on as this view's own signal.
 */
#include "screens/test_section/QuestionView.h"

#include "screens/test_section/ChoiceListView.h"
#include "screens/test_section/QuestionPresentation.h"
#include "state/TestAndQuizProvider.h"
#include "ui/KeyActions.h"
#include "ui/Theme.h"

#include <QVBoxLayout>

namespace quintavel::screens {

namespace {
using state::testState;
} // namespace

QuestionView::QuestionView(const core::Questions &question, bool isLastOnPage, QWidget *parent)
    : QWidget(parent), m_question(question), m_isLastOnPage(isLastOnPage), m_column(new QVBoxLayout(this))
{
    // The spaces are removed for the object name, so "Question 12" gives "question_Question12".
    setObjectName(QStringLiteral("question_%1").arg(question.titleText().remove(QLatin1Char(' '))));
    setAccessibleName(question.titleText());
    // A click on the question itself gives it the focus, which the letter keys depend on.
    setFocusPolicy(Qt::ClickFocus);
    m_column->setContentsMargins(ui::Spacing::m, ui::Spacing::s, ui::Spacing::m, ui::Spacing::s);
    m_column->setSpacing(ui::Spacing::s);
}

void QuestionView::addChoices(const QStringList &choices)
{
    const int correct = int(m_question.correctIndex().value_or(0));
    m_choices = new ChoiceListView(choices, correct, m_question.titleText(), this);
    m_column->addWidget(m_choices);
    // The letters answer the question that has the focus, on the question or a choice.
    const QString letters = QStringLiteral("ABCD");
    // The loop stops at the shorter of the two, so a question with three choices leaves D unbound.
    for (int i = 0; i < m_choices->count() && i < letters.size(); ++i)
        ui::KeyActions::bind(this, QStringLiteral("test.choice") + letters[i], [this, i] { m_choices->chooseByKey(i); });
}

void QuestionView::addReviewRows(AnswerSheetButton::SheetFactory factory)
{
    // The factory is kept because the sheet button that needs it may be created much later, when
    // the review begins.
    m_sheetFactory = std::move(factory);
    m_reviewRows = new QWidget(this);
    m_reviewRows->setObjectName(QStringLiteral("reviewRows"));
    auto *rows = new QVBoxLayout(m_reviewRows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(ui::Spacing::s);
    // The empty container holds its place in the column, so the rows appear there even if the
    // subclass adds more widgets after it.
    m_reviewRows->hide();
    m_column->addWidget(m_reviewRows);
    // A question built during review gets no change to wait for, so the status is checked at once.
    showReviewRows();
    connect(&testState(), &state::TestAndQuizProvider::changed, this, &QuestionView::showReviewRows);
}

void QuestionView::showReviewRows()
{
    // The state reports many changes, and m_sheetButton doubles as the mark that the rows are
    // built; without that check each change would add another answer and button.
    if (!m_reviewRows || m_sheetButton || testState().testStatus == core::TestStatus::newTest)
        return;
    auto *rows = static_cast<QVBoxLayout *>(m_reviewRows->layout());
    rows->addWidget(QuestionPresentation::showAnswerText(m_reviewRows, text(m_question.correctChoice)));
    m_sheetButton = new AnswerSheetButton(m_question, m_sheetFactory, m_reviewRows);
    connect(m_sheetButton, &AnswerSheetButton::sheetClosed, this, &QuestionView::sheetClosed);
    rows->addWidget(m_sheetButton);
    m_reviewRows->show();
}

} // namespace quintavel::screens
