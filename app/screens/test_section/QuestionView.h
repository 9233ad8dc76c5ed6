#pragma once

// What the Listening and Reading questions share: one column of rows, the choice list,
// the review rows that appear once the test is in review (the correct answer and the
// answer-sheet button), and the keys A-D / 1-4 that choose on the focused question.

#include "core/TestStatus.h"
#include "core/models/Questions.h"
#include "screens/test_section/AnswerSheetButton.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace quintavel::screens {

class ChoiceListView;

class QuestionView : public QWidget {
    Q_OBJECT
public:
    const core::Questions &question() const { return m_question; }
    bool isLastOnPage() const { return m_isLastOnPage; }
    ChoiceListView *choiceList() const { return m_choices; }
    // The answer-sheet button, once the question is in review.
    AnswerSheetButton *answerSheetButton() const { return m_sheetButton; }
    bool sheetOpen() const { return m_sheetButton && m_sheetButton->sheetOpen(); }

    // The question's text forms.
    static QString text(const core::Json &value) { return core::json_fields::textOrEmpty(value); }

signals:
    void sheetClosed();

protected:
    QuestionView(const core::Questions &question, bool isLastOnPage, QWidget *parent);

    QVBoxLayout *column() const { return m_column; }
    void addChoices(const QStringList &choices);
    // Reserves the place of the review rows; they are built when the test is in review.
    void addReviewRows(AnswerSheetButton::SheetFactory factory);

private:
    void showReviewRows();

    core::Questions m_question;
    bool m_isLastOnPage;
    QVBoxLayout *m_column;
    ChoiceListView *m_choices = nullptr;
    QWidget *m_reviewRows = nullptr;
    AnswerSheetButton::SheetFactory m_sheetFactory;
    QPointer<AnswerSheetButton> m_sheetButton;
};

} // namespace quintavel::screens
