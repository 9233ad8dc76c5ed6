#pragma once

#include "AnswerSheet.h"

namespace quintavel::screens {

class AnswerScriptPlayer;
class ListeningAnswerDetail;

// The answer sheet of a Listening question, with the question's clip player.
class ListeningAnswer : public AnswerSheet {
    Q_OBJECT
public:
    // `isFavourite`: the question is among the learner's favourites (yellow star).
    // `fromFavourites`: opened from the favourites list; the star then removes the
    // favourite, refreshes that list and closes the sheet. The review of a test page
    // passes (question, lookup result, false); the favourites list passes (question,
    // true, true). Put it in a bottom sheet (or any overlay, or push it on the
    // navigator): cancel and the star close whichever holds it.
    ListeningAnswer(const core::Questions &question, bool isFavourite, bool fromFavourites,
                    QWidget *parent = nullptr);

    ListeningAnswerDetail *detail() const { return m_detail; }
    AnswerScriptPlayer *player() const { return m_player; }

protected:
    QString favouriteTitle() const override;
    QString vocabularyText() const override;
    void beforeCancel() override;

private:
    ListeningAnswerDetail *m_detail;
    AnswerScriptPlayer *m_player;
};

} // namespace quintavel::screens
