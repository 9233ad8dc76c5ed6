/*
 * Fills the shared answer sheet with a Reading question's detail, with no bottom bar, and supplies
 * its vocabulary text.
 */
#include "ReadingAnswer.h"

#include "AnswerText.h"
#include "ReadingAnswerDetail.h"
#include "core/DebugLog.h"

namespace quintavel::screens {

ReadingAnswer::ReadingAnswer(const core::Questions &question, bool isFavourite, bool fromFavourites, QWidget *parent)
    : AnswerSheet(question, isFavourite, fromFavourites, parent), m_detail(new ReadingAnswerDetail(question, this))
{
    setObjectName(QStringLiteral("ReadingAnswer"));
    setContent(m_detail);
}

QString ReadingAnswer::vocabularyText() const { return AnswerText::readingVocabulary(question()); }

// Called by the star press just before a favourite is kept; it only logs, and the last text is
// empty when no test is loaded.
void ReadingAnswer::beforeSave()
{
    core::debugLog(AnswerText::textForm(question().quizContentID));
    core::debugLog(heading());
    core::debugLog(testDisplayTitle());
}

} // namespace quintavel::screens
