/*
 * Puts a Listening question's detail and its clip player into the shared answer sheet, the player
 * as the bottom bar. The sheet's star, vocabulary link and cancel button reach the overrides here.
 */
#include "ListeningAnswer.h"

#include "AnswerScriptPlayer.h"
#include "AnswerText.h"
#include "ListeningAnswerDetail.h"
#include "state/TestAndQuizProvider.h"
#include "ui/Theme.h"

namespace quintavel::screens {

ListeningAnswer::ListeningAnswer(const core::Questions &question, bool isFavourite, bool fromFavourites,
                                 QWidget *parent)
    : AnswerSheet(question, isFavourite, fromFavourites, parent), m_detail(new ListeningAnswerDetail(question, this)),
      m_player(new AnswerScriptPlayer({AnswerText::textForm(question.questionAudio)}, this))
{
    setObjectName(QStringLiteral("ListeningAnswer"));
    // Without this the widget would not paint its own background and the slate colour set below
    // would not show.
    m_player->setAutoFillBackground(true);
    QPalette palette = m_player->palette();
    palette.setColor(QPalette::Window, ui::Colors::slate);
    m_player->setPalette(palette);
    setContent(m_detail, m_player);
}

QString ListeningAnswer::favouriteTitle() const { return AnswerText::textForm(question().title); }

QString ListeningAnswer::vocabularyText() const { return AnswerText::listeningVocabulary(question()); }

// Runs for cancel only; the star closes the sheet without it. The flag is left alone if the
// recording was never started.
void ListeningAnswer::beforeCancel()
{
    // The test page resumes the recording once the sheet has closed.
    auto &test = state::testState();
    if (test.audioStarted)
        test.isPlaying = false;
}

} // namespace quintavel::screens
