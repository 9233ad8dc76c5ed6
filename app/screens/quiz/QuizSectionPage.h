#pragma once

// The page of one quiz of a part: its question pages under the top bar of its section
// (the Listening bar with the quiz's recording, or the Reading bar with 40 seconds per
// question), in the mode the test state holds (taking it, or reading its answers).
// While the quiz loads, or when it has no content, a plain bar lets the learner leave.

#include "core/models/QuizTopSectionDataAndQuestionDetailsModel.h"
#include "core/models/TitlePageDataModel.h"

#include <QWidget>
#include <vector>

namespace quintavel::ui {
class FutureView;
class TopBar;
} // namespace quintavel::ui

namespace quintavel::screens {

class QuizSectionPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int secondsPerQuestion = 40;

    explicit QuizSectionPage(const core::TitlePageDataModel &title, QWidget *parent = nullptr);

    // The Reading clock of a quiz: 40 seconds for each question of its first section.
    static int readingSeconds(const std::vector<core::QuizTopSectionDataAndQuestionDetailsModel> &sections);

    ui::TopBar *waitingBar() const { return m_waitingBar; }
    ui::FutureView *loader() const { return m_loader; }

private:
    QWidget *build(std::vector<core::QuizTopSectionDataAndQuestionDetailsModel> sections);

    ui::TopBar *m_waitingBar;
    ui::FutureView *m_loader;
};

} // namespace quintavel::screens
