// Saved words: the reply of the saved-word list (first element's `data`, each with a
// text `word.vocab`) and the status list that saving or deleting a word answers with.
#include "FuzzTarget.h"
#include "PlainRecords.h"

#include "core/models/VocabList.h"
#include "core/models/VocabSaveWordStatus.h"

using namespace quintavel;

QUINTAVEL_FUZZ_TARGET(saved_words)
{
    auto words = fuzz::jsonReply(data, size, services::Endpoint::getSaveWord);
    if (auto list = words.array()) {
        if (!list->empty() && (*list)[0].is_object() && (*list)[0].contains("data") && (*list)[0]["data"].is_array()) {
            for (const auto &item : (*list)[0]["data"]) {
                if (!item.is_object() || !item.contains("word") || !item["word"].is_object() ||
                    !item["word"].contains("vocab") || !item["word"]["vocab"].is_string())
                    break;
                const auto word = core::VocabList{core::json_fields::toQString(item["word"]["vocab"].get<std::string>())};
                (void)word;
            }
        }
    }
    auto statuses = fuzz::jsonReply(data, size, services::Endpoint::saveWord);
    if (const auto list = statuses.array())
        fuzz::readEach<core::VocabSaveWordStatus>(statuses, *list);
}
