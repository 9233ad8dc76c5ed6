// Vocabulary lists: a catalogue reply (each element a VocabTitleModel) and a list's word
// reply (the first element's `data`, each a VocabList), read as the vocabulary screens do.
#include "FuzzTarget.h"
#include "PlainRecords.h"

#include "core/models/VocabList.h"
#include "core/models/VocabTitleModel.h"

using namespace quintavel;

QUINTAVEL_FUZZ_TARGET(vocabulary_lists)
{
    auto catalogue = fuzz::jsonReply(data, size, services::Endpoint::toeicVocab);
    if (const auto list = catalogue.array()) {
        const auto lists = fuzz::readEach<core::VocabTitleModel>(catalogue, *list);
        FUZZ_CHECK(lists.empty() || lists.size() == list->size());
    }
    auto words = fuzz::jsonReply(data, size, services::Endpoint::getVocab);
    if (const auto reply = words.array()) {
        if (!reply->empty() && (*reply)[0].is_object() && (*reply)[0].contains("data") && (*reply)[0]["data"].is_array())
            fuzz::readEach<core::VocabList>(words, (*reply)[0]["data"]);
    }
}
