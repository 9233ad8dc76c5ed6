// Word meanings: the reply list through VocabMeaningModel.
#include "FuzzTarget.h"
#include "PlainRecords.h"

#include "core/models/VocabMeaningModel.h"

using namespace quintavel;

// Input that yields no array ends the run quietly; otherwise readEach takes both the reply and its
// list.
QUINTAVEL_FUZZ_TARGET(meanings)
{
    auto response = fuzz::jsonReply(data, size, services::Endpoint::getMeaning);
    if (const auto list = response.array())
        fuzz::readEach<core::VocabMeaningModel>(response, *list);
}
