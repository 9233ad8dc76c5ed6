/*
 * Answers the vocabulary routes in plain JSON from two sources: the record store for a learner's
 * saved words, and the content library for meanings, catalogues and word lists. Saving and
 * deleting change the store, and the saved-word route reads it back. Handlers keep references to
 * both sources, which must outlive the router's use of them.
 */
#include "VocabEndpoints.h"

namespace quintavel::devserver {

using json = nlohmann::ordered_json;

namespace {

// Wraps the status in a one-element array, for example [{"status": "success"}].
HttpReply statusList(const char *status)
{
    return HttpReply::json(json::array({statusObject(status)}));
}

} // namespace

void VocabEndpoints::registerOn(EndpointRouter &router, ServerContext &context)
{
    // Capturing these local references by reference binds the handlers to the objects behind them,
    // so the captures stay valid after this function returns.
    RecordStore &store = context.store;
    const ContentLibrary &content = context.content;

    router.add(QStringLiteral("/api/app/get-meaning"), RequestForm().text("word"), [&content](const json &request) {
        return HttpReply::json(content.meanings(member(request, "word")));
    });

    router.add(QStringLiteral("/api/app/saveword/get-saveword"), RequestForm().text("id"), [&store](const json &request) {
        json items = json::array();
        // A saved "apple" gives [{"data": [{"word": {"vocab": "apple"}}]}]; with no saved words
        // "data" is an empty array.
        for (const QString &word : store.savedWords(member(request, "id")))
            items.push_back(json{{"word", json{{"vocab", word.toStdString()}}}});
        return HttpReply::json(json::array({json{{"data", std::move(items)}}}));
    });

    router.add(QStringLiteral("/api/app/word/save"),
               RequestForm().text("word").text("id").textOrNull("displayName").textOrNull("picture"),
               [&store](const json &request) {
                   // Save and delete trim the word alike, so " apple " and "apple" name the same
                   // record.
                   const bool stored = store.saveWord(member(request, "id"), member(request, "word").trimmed(),
                                                      member(request, "displayName"), member(request, "picture"));
                   return stored ? statusList("success") : HttpReply::error(500, QStringLiteral("the word could not be stored"));
               });

    router.add(QStringLiteral("/api/app/word/delete"), RequestForm().text("word").text("id"), [&store](const json &request) {
        const bool removed = store.deleteWord(member(request, "id"), member(request, "word").trimmed()) > 0;
        return statusList(removed ? "success" : "Fail : Word Not Saved");
    });

    // The catalogue requests nest their member one level deeper: {"request": {"request": {"userID"}}}.
    for (const auto &[path, catalogue] : {std::pair{QStringLiteral("/api/app/toeic-vocab"), QStringLiteral("toeic")},
                                          std::pair{QStringLiteral("/api/app/oxford-vocab"), QStringLiteral("oxford")}}) {
        // The handler ignores the request's content: the path alone picks the catalogue, whose
        // name is captured by value to outlast the loop.
        router.add(path, RequestForm().nested("request", RequestForm().textOrNull("userID")),
                   [&content, catalogue](const json &) { return HttpReply::json(content.vocabCatalogue(catalogue)); });
    }

    router.add(QStringLiteral("/api/app/get-vocab"), RequestForm().text("id").text("name"), [&content](const json &request) {
        const QString name = member(request, "name");
        const json *words = content.vocabList(name);
        if (!words)
            return HttpReply::error(404, QStringLiteral("no word list %1").arg(name));
        json items = json::array();
        // Each entry goes under "word" unchanged, without the inner "vocab" object that saved
        // words have.
        for (const json &word : *words)
            items.push_back(json{{"word", word}});
        return HttpReply::json(json::array({json{{"data", std::move(items)}}}));
    });
}

} // namespace quintavel::devserver
