#include "ShowReadingScoreEachPart.h"

#include "state/Providers.h"
#include "state/TestAndQuizProvider.h"

namespace quintavel::screens {

ShowReadingScoreEachPart::ShowReadingScoreEachPart(QWidget *parent)
    : PartScoreList(PartScoreTally::reading(state::Providers::get<state::TestAndQuizProvider>().userScores), parent)
{
}

} // namespace quintavel::screens
