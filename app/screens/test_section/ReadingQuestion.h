#pragma once

// One question of a Reading test or quiz: passage heading, up to three passage
// pictures, title, question, four choices, and in review the answer and its sheet.

#include "screens/test_section/QuestionView.h"

namespace quintavel::screens {

class ReadingQuestion : public QuestionView {
    Q_OBJECT
public:
    static constexpr int pictureMaxHeight = 800;

    ReadingQuestion(const core::Questions &question, bool isLastOnPage, QWidget *parent = nullptr);
};

} // namespace quintavel::screens
