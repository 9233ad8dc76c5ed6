#include "state/VocabMeaningProvider.h"

#include "core/DebugLog.h"
#include "core/LogExcerpt.h"
#include "services/http/HttpJsonClient.h"
#include "state/Providers.h"
#include "state/ReviewDeck.h"

#include <QPointer>
#include <exception>

namespace quintavel::state {

using core::Json;
using services::Endpoint;
using services::HttpJsonClient;
using services::HttpResponse;

namespace {

// Reads a reply that is an array of status objects; a bad element fails the whole reply.
QList<core::VocabSaveWordStatus> statusesOf(HttpResponse &response)
{
    QList<core::VocabSaveWordStatus> statuses;
    const auto list = response.array();
    if (!list)
        return statuses;
    try {
        for (const auto &item : *list)
            statuses << core::VocabSaveWordStatus::fromJson(item);
    } catch (const std::exception &error) {
        response.fail(QString::fromUtf8(error.what()));
        statuses.clear();
    }
    return statuses;
}

// Built outside the awaiting expression: brace-initialised JSON there trips GCC 12's coroutines.
Json wordArgument(const QString &word)
{
    Json argument = Json::object();
    argument["word"] = word.toStdString();
    return argument;
}

// Replaces `words` with the saved words of a reply, once its data list is found. A
// malformed item ends the reading; the words before it stay.
void readSavedWords(HttpResponse &response, QList<core::VocabList> &words)
{
    const auto list = response.array();
    if (!list)
        return;
    if (list->empty() || !(*list)[0].is_object() || !(*list)[0].contains("data") || !(*list)[0]["data"].is_array()) {
        response.fail(QStringLiteral("the saved words reply has no data list"));
        return;
    }
    words.clear();
    for (const auto &item : (*list)[0]["data"]) {
        if (!item.is_object() || !item.contains("word") || !item["word"].is_object()
            || !item["word"].contains("vocab") || !item["word"]["vocab"].is_string()) {
            response.fail(QStringLiteral("a saved word without a text vocab"));
            break;
        }
        words << core::VocabList{core::json_fields::toQString(item["word"]["vocab"].get<std::string>())};
    }
}

} // namespace

QCoro::Task<QList<core::VocabMeaningModel>> VocabMeaningProvider::getMeaning(QString word)
{
    auto response = co_await HttpJsonClient::post(Endpoint::getMeaning, wordArgument(word));
    QList<core::VocabMeaningModel> meanings;
    const auto list = response.array();
    if (!list)
        co_return meanings;
    try {
        for (const auto &item : *list)
            meanings << core::VocabMeaningModel::fromJson(item);
    } catch (const std::exception &error) {
        response.fail(QString::fromUtf8(error.what()));
        meanings.clear();
    }
    co_return meanings;
}

QCoro::Task<QList<core::VocabList>> VocabMeaningProvider::getSaveWord()
{
    auto fetched = co_await fetchSaveWords();
    co_return fetched.items;
}

QCoro::Task<core::Fetched<QList<core::VocabList>>> VocabMeaningProvider::fetchSaveWords()
{
    QPointer<VocabMeaningProvider> self(this);
    auto response = co_await HttpJsonClient::post(Endpoint::getSaveWord);
    core::Fetched<QList<core::VocabList>> words;
    if (!self)
        co_return words;
    readSavedWords(response, saveWords);
    // Only a whole list says which words are no longer saved.
    if (!response.failed()) {
        QStringList words;
        for (const core::VocabList &saved : std::as_const(saveWords))
            words << saved.word;
        Providers::get<ReviewDeck>().followSavedWords(words);
    }
    // A copy on purpose: GCC 12 moves a member named in co_return, emptying the holder.
    words.items = saveWords;
    words.failed = response.failed();
    co_return words;
}

QCoro::Task<QList<core::VocabSaveWordStatus>> VocabMeaningProvider::saveWordCall()
{
    auto response = co_await HttpJsonClient::post(Endpoint::saveWord, wordArgument(word));
    co_return statusesOf(response);
}

QCoro::Task<QList<core::VocabSaveWordStatus>> VocabMeaningProvider::deleteWordCall()
{
    auto response = co_await HttpJsonClient::post(Endpoint::deleteWord, wordArgument(word));
    if (!response.failed())
        core::debugLog(core::logExcerpt(QString::fromUtf8(response.body)));
    co_return statusesOf(response);
}

QCoro::Task<Outbox::Sent> VocabMeaningProvider::keepWordChange(bool deletes)
{
    const QString label = (deletes ? QStringLiteral("ลบคำศัพท์ ") : QStringLiteral("บันทึกคำศัพท์ ")) + word;
    co_return co_await outbox().keepAndSend(deletes ? Endpoint::deleteWord : Endpoint::saveWord, wordArgument(word),
                                            label);
}

} // namespace quintavel::state
