#pragma once

#include "core/models/VocabMeaningModel.h"

#include <QWidget>

class QLabel;

namespace quintavel::ui { class FutureView; }

namespace quintavel::screens {

// One card as the learner sees it: the English word with its speak button, and under it
// the answer side, the word's Thai meanings with their part of speech, hidden until the
// learner asks for it. The meanings are fetched (or read from the learner's database) as
// the card shows, so the answer is there at once.
class ReviewCardFace : public QWidget {
    Q_OBJECT
public:
    explicit ReviewCardFace(const QString &word, QWidget *parent = nullptr);

    void showAnswer();
    bool answerShown() const;
    QLabel *wordLabel() const { return m_word; }
    ui::FutureView *meanings() const { return m_meanings; }

    // "(noun) คำแปล": one meaning as the answer side lists it.
    static QString meaningLine(const core::VocabMeaningModel &meaning);

private:
    QWidget *buildMeanings(const QList<core::VocabMeaningModel> &meanings);

    QLabel *m_word;
    ui::FutureView *m_meanings;
};

} // namespace quintavel::screens
