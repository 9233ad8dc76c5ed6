/*
 * A click marks the current question as submitted, compares the pick with the answer, sends a
 * missed word to the ReviewDeck and then notifies the quiz's listeners. All the state lies in the
 * shared providers, which is why submit() can be static.
 */
#include "VocabQuizSummitBtn.h"

#include "state/Providers.h"
#include "state/ReviewDeck.h"
#include "state/VocabQuizProvider.h"
#include "ui/Theme.h"

namespace quintavel::screens {

VocabQuizSummitBtn::VocabQuizSummitBtn(QWidget *parent) : QPushButton(QStringLiteral("Submit"), parent)
{
    setObjectName(QStringLiteral("VocabQuizSummitBtn"));
    setAccessibleName(QStringLiteral("Submit"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(ui::Theme::font(ui::TextRole::TitleLarge));
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 0; }"
                                 "QPushButton:hover { background: %2; }"
                                 "QPushButton:focus { background: %2; border-top: 3px solid %3; }")
                      .arg(ui::Colors::primary.name(), ui::Colors::primaryDark.name(), ui::Colors::primaryLight.name()));
    connect(this, &QPushButton::clicked, this, &VocabQuizSummitBtn::submit);
}

void VocabQuizSummitBtn::submit()
{
    auto &quiz = state::vocabQuiz();
    quiz.isSubmitted = true;
    // A word the learner did not pick right (or did not know at all) comes back in review.
    const bool right = quiz.answer && quiz.chosenIndex >= 0 && quiz.chosenIndex < quiz.choices.size()
                       && quiz.choices.at(quiz.chosenIndex) == *quiz.answer;
    if (quiz.answer && !right)
        state::Providers::get<state::ReviewDeck>().addWords({*quiz.answer}, core::review::CardSource::quizMistake);
    // Comes last, so listeners find the flag set and the missed word already handed to the deck.
    quiz.notifyListeners();
}

} // namespace quintavel::screens
