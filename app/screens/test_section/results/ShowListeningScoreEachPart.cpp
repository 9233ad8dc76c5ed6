#include "ShowListeningScoreEachPart.h"

#include "state/Providers.h"
#include "state/TestAndQuizProvider.h"

namespace quintavel::screens {

ShowListeningScoreEachPart::ShowListeningScoreEachPart(QWidget *parent)
    : PartScoreList(PartScoreTally::listening(state::Providers::get<state::TestAndQuizProvider>().userScores), parent)
{
}

} // namespace quintavel::screens
