#pragma once

#include <QString>

class QWidget;

namespace quintavel::screens {

// The pieces every question and answer screen shows, with the content's "nil"
// (no value) handled in one place. Each returns a new widget owned by `context`;
// "nothing" is an empty widget of no size, so callers can always add the result.
class QuestionPresentation {
public:
    // The text with each two-character "\n" sequence turned into a line break; bold is
    // the question-title look (Prompt 700, 21 px, black), otherwise the medium display role.
    static QWidget *showText(const QString &text, QWidget *context, bool bold);
    // The picture at `url`, centred on white, as wide as the window less 50 and at most
    // 400 high (`maxHeight`: the Reading passages allow more), with a progress ring while
    // loading and "Failed to load image" on failure.
    static QWidget *showImage(const QString &url, QWidget *context, int maxHeight = kImageMaxHeight);
    // A 15 px gap, then "คำตอบที่ถูกต้องคือ " and the right answer.
    static QWidget *showAnswerText(QWidget *context, const QString &answer);
    // A 25 px gap, then the swipe hint, except under "Question 100".
    static QWidget *showNextQuestionText(const QString &title, QWidget *context);
    // The content's "no value": what showText and showImage show as nothing.
    static bool isNothing(const QString &text) { return text == QLatin1String("nil"); }

    static constexpr int kImageMaxHeight = 400;
    static constexpr int kImageSideMargin = 50;

private:
    static QWidget *nothing(QWidget *context);
};

} // namespace quintavel::screens
