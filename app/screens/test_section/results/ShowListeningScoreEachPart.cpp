/*
 * Tallies the shared test state's scores with PartScoreTally::listening and passes the result to
 * PartScoreList.
 */
#include "ShowListeningScoreEachPart.h"

#include "state/TestAndQuizProvider.h"

namespace quintavel::screens {

ShowListeningScoreEachPart::ShowListeningScoreEachPart(QWidget *parent)
    : PartScoreList(PartScoreTally::listening(state::testState().userScores), parent)
{
}

} // namespace quintavel::screens
