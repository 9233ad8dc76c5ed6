#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace quintavel::state {

// The vocabulary quiz: a pool of words and the three-choice question drawn from it.
// It lives for the whole run, so a question keeps its state while its screen is closed.
class VocabQuizProvider : public QObject {
    Q_OBJECT
public:
    // No question can be drawn: the pool holds fewer than three different words.
    class TooFewWords : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr int noChoice = 10;

    using QObject::QObject;

    bool isSubmitted = false;
    int chosenIndex = noChoice; // 0, 1 or 2; noChoice while nothing is picked
    bool showEntry = false;     // the choices show their English headwords, not the Thai meanings
    QStringList wordPool;       // only ever appended to
    QStringList choices;        // the three words of the question, in display order
    std::optional<QString> answer;

    // Draws a new question unless the current one is submitted; yields an empty text.
    // Throws TooFewWords (pool and question left as they were) when the pool has fewer
    // than three different words.
    QCoro::Task<QString> randomQuiz();

    bool hasQuestion() const { return choices.size() == 3 && answer.has_value(); }

    void notifyListeners() { emit changed(); }

signals:
    void changed();
};

// The vocabulary quiz the quiz screens share.
VocabQuizProvider &vocabQuiz();

} // namespace quintavel::state
