#pragma once

#include "core/models/FinishQuizModel.h"
#include "screens/quiz/QuizCardGrid.h"

#include <QCoro/QCoroTask>
#include <vector>

namespace quintavel::screens {

// The cards of the finished quizzes: "Quiz " with the quiz's number from its id, and the
// number right in the first attempt. Tapping one offers to delete the record, to see the
// recorded answers on the quiz page, or to cancel.
class FinishQuizTitleCollectionView : public QuizCardGrid {
    Q_OBJECT
public:
    explicit FinishQuizTitleCollectionView(std::vector<core::FinishQuizModel> records, QWidget *parent = nullptr);

    // "Quiz " and the id from its twelfth character (nothing for an id of exactly 11);
    // an id shorter than 11 characters is shown whole.
    static QString cardTitle(const core::FinishQuizModel &record);
    // "จำนวนข้อถูก " and the number right in the first attempt; a record without an
    // attempt says it has no answers.
    static QString cardLine(const core::FinishQuizModel &record);

private:
    void openDialog(const core::FinishQuizModel &record);
    void seeAnswers(const core::FinishQuizModel &record);
    void showDeleteDialog(const core::FinishQuizModel &record);

    std::vector<core::FinishQuizModel> m_records;
};

} // namespace quintavel::screens
