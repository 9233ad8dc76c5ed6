/*
 * Fills the column of the base question view from top to bottom, choosing the pieces by the part
 * selected in the shared test state. That part is read while the constructor runs, so a later
 * change of part does not alter a question already built. After that, the base class drives the
 * choices and review rows, and its sheetClosed signal brings control back here to resume the
 * recording.
 */
#include "screens/test_section/ListeningQuestion.h"

#include "screens/test_section/QuestionPresentation.h"
#include "screens/test_section/results/ListeningAnswer.h"
#include "state/TestAndQuizProvider.h"

#include <QVBoxLayout>

namespace quintavel::screens {

QString ListeningQuestion::questionTextFor(const QString &selectedPart, const core::Questions &question)
{
    if (selectedPart == QStringLiteral("Part 1"))
        return {};
    if (selectedPart == QStringLiteral("Part 2"))
        return markYourAnswer;
    return text(question.quizQuestion);
}

ListeningQuestion::ListeningQuestion(const core::Questions &question, bool isLastOnPage, QWidget *parent)
    : QuestionView(question, isLastOnPage, parent)
{
    auto &provider = state::testState();
    m_questionText = questionTextFor(provider.selectedPart, question);

    column()->addWidget(QuestionPresentation::showText(question.titleText(), this, true));
    if (provider.selectedPart != QStringLiteral("Part 2"))
        column()->addWidget(QuestionPresentation::showImage(text(question.imgURL), this));
    // A text of "nil" is not empty, so it passes this check and showText turns it into a widget of
    // no size.
    if (!m_questionText.isEmpty())
        column()->addWidget(QuestionPresentation::showText(m_questionText, this, false));

    const auto &choice = question.choice;
    QStringList choices{text(choice.A), text(choice.B), text(choice.C)};
    // The check is on the text, not the part: Part 2 shows the direction and gets A to C, while
    // Part 1 has an empty text and gets A to D.
    if (!m_questionText.contains(markYourAnswer))
        choices.append(text(choice.D));
    addChoices(choices);

    addReviewRows([](const core::Questions &q, bool isFavourite) -> QWidget * {
        return new ListeningAnswer(q, isFavourite, false);
    });
    // The recording plays on after a sheet closes, even when the learner had paused it.
    connect(this, &QuestionView::sheetClosed, this, [] {
        auto &state = state::testState();
        // Without this check, closing a sheet before the first start would mark a recording as
        // playing that was never started.
        if (state.audioStarted) {
            state.mainPlayerResume();
            state.isPlaying = true;
            // The flag is a plain field, so the top bar learns of it, and shows the pause icon,
            // through this notification.
            state.notifyListeners();
        }
    });

    if (isLastOnPage && provider.actionType == core::ActionType::test)
        column()->addWidget(QuestionPresentation::showNextQuestionText(question.titleText(), this));
}

} // namespace quintavel::screens
