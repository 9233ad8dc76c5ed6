/*
 * Builds one question's column from top to bottom in the constructor, so the order of the calls is
 * the order on screen. QuestionPresentation makes the texts and pictures, the base class the
 * choices and review rows. The optional passage parts are tested first and left out when they hold
 * nothing.
 */
#include "screens/test_section/ReadingQuestion.h"

#include "screens/test_section/QuestionPresentation.h"
#include "screens/test_section/results/ReadingAnswer.h"

#include <QVBoxLayout>

namespace quintavel::screens {

ReadingQuestion::ReadingQuestion(const core::Questions &question, bool isLastOnPage, QWidget *parent)
    : QuestionView(question, isLastOnPage, parent)
{
    // A page of 30 questions without passages builds no empty rows for them.
    const QString description = text(question.questionDescription);
    if (!QuestionPresentation::isNothing(description))
        column()->addWidget(QuestionPresentation::showText(description, this, true));

    QStringList urls;
    for (const auto *field : {&question.imgURL1, &question.imgURL2, &question.imgURL3}) {
        const QString url = text(*field);
        if (!QuestionPresentation::isNothing(url))
            urls << url;
    }
    // The container is made only when an address remains, so a question without pictures gets no
    // extra gap. Empty slots close up in order: with only imgURL1 and imgURL3 filled, those two
    // pictures stand 5 pixels apart.
    if (!urls.isEmpty()) {
        auto *pictures = new QWidget(this);
        pictures->setObjectName(QStringLiteral("passagePictures"));
        auto *pictureColumn = new QVBoxLayout(pictures);
        pictureColumn->setContentsMargins(0, 0, 0, 0);
        pictureColumn->setSpacing(5);
        for (const QString &url : urls)
            pictureColumn->addWidget(QuestionPresentation::showImage(url, pictures, pictureMaxHeight));
        column()->addWidget(pictures);
    }

    column()->addWidget(QuestionPresentation::showText(question.titleText(), this, true));
    column()->addWidget(QuestionPresentation::showText(text(question.quizQuestion), this, false));

    const auto &choice = question.choice;
    addChoices({text(choice.A), text(choice.B), text(choice.C), text(choice.D)});

    // The lambda captures nothing and takes the question and the favourite flag as arguments, so
    // it can be kept and called after the constructor's references are gone.
    addReviewRows([](const core::Questions &q, bool isFavourite) -> QWidget * {
        return new ReadingAnswer(q, isFavourite, false);
    });

    // Unlike Listening, the hint is also shown in quizzes.
    if (isLastOnPage)
        column()->addWidget(QuestionPresentation::showNextQuestionText(question.titleText(), this));
}

} // namespace quintavel::screens
