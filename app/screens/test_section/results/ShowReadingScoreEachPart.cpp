/*
 * Feeds PartScoreList the tally that PartScoreTally::reading makes of the shared test state's
 * scores.
 */
#include "ShowReadingScoreEachPart.h"

#include "state/TestAndQuizProvider.h"

namespace quintavel::screens {

ShowReadingScoreEachPart::ShowReadingScoreEachPart(QWidget *parent)
    : PartScoreList(PartScoreTally::reading(state::testState().userScores), parent)
{
}

} // namespace quintavel::screens
