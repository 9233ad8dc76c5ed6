#pragma once

#include "core/models/QuizTopSectionDataAndQuestionDetailsModel.h"

#include <QStringList>
#include <QWidget>
#include <vector>

namespace quintavel::screens {

// One section of a test taken as a quiz, or its answers: the Listening top bar with the
// section's own clip, or the Reading top bar with 40 seconds per question, over the
// section's question page. Given no section (a record whose section the test no longer
// has), it says so and offers to close.
class QuizFromTestSection : public QWidget {
    Q_OBJECT
public:
    using Section = core::QuizTopSectionDataAndQuestionDetailsModel;

    static constexpr int secondsPerReadingQuestion = 40;

    explicit QuizFromTestSection(std::vector<Section> sections, QWidget *parent = nullptr);

    // The clip a Listening section plays: the first question's recording of the whole
    // section when it has 4 questions or more, else the first question's own clip;
    // empty when that address is absent.
    static QStringList audioFor(const Section &section);
    // The Reading countdown: 40 seconds for each question of the section.
    static int countdownFor(const Section &section);

    QWidget *topBar() const { return m_topBar; }

private:
    void showMissingSection();

    QWidget *m_topBar = nullptr;
};

} // namespace quintavel::screens
