#pragma once

#include "core/models/TitlePageDataModel.h"
#include "screens/quiz/QuizCardGrid.h"

#include <vector>

namespace quintavel::screens {

// The quiz cards of a part: "Quiz " and the number, the section below. Tapping one asks
// whether to take the quiz or only read its answers, and opens the quiz page so.
class QuizTitleCollectionView : public QuizCardGrid {
    Q_OBJECT
public:
    // `partHasQuizzes`: the server offered the part quizzes at all. An empty grid then
    // says that all are done; without any (none offered, or the request failed) it
    // stays blank rather than claim so.
    explicit QuizTitleCollectionView(std::vector<core::TitlePageDataModel> titles, bool partHasQuizzes = true,
                                     QWidget *parent = nullptr);

    // "Quiz " followed by the number; "Quiz" alone for a title without one.
    static QString cardTitle(const core::TitlePageDataModel &title);

private:
    void openDialog(const core::TitlePageDataModel &title);
    std::vector<core::TitlePageDataModel> m_titles;
};

} // namespace quintavel::screens
