// Favourites: the reply list through FavAnswerModel, one group per element.
#include "FuzzTarget.h"
#include "PlainRecords.h"

#include "core/models/FavAnswerModel.h"

using namespace quintavel;

QUINTAVEL_FUZZ_TARGET(favourites)
{
    auto response = fuzz::jsonReply(data, size, services::Endpoint::getAllFavAnswers);
    if (const auto list = response.array())
        fuzz::readEach<core::FavAnswerModel>(response, *list);
}
