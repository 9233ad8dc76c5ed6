#pragma once

#include "AnswerSheet.h"

namespace quintavel::screens {

class ReadingAnswerDetail;

// The answer sheet of a Reading question.
class ReadingAnswer : public AnswerSheet {
    Q_OBJECT
public:
    // The flags and the way to show it are those of ListeningAnswer.
    ReadingAnswer(const core::Questions &question, bool isFavourite, bool fromFavourites, QWidget *parent = nullptr);

    ReadingAnswerDetail *detail() const { return m_detail; }

protected:
    QString favouriteTitle() const override { return heading(); }
    QString vocabularyText() const override;
    void beforeSave() override;

private:
    ReadingAnswerDetail *m_detail;
};

} // namespace quintavel::screens
