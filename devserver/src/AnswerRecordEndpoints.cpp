/*
 * Answers the web API calls that save, list and delete a learner's answer records. registerOn ties
 * each path to a RequestForm, naming the fields of the request, and to a handler that passes those
 * fields to the RecordStore. Small helpers turn the store's results into replies, so that saves
 * answer alike and deletes do too. The handlers keep references into the ServerContext, which must
 * therefore outlive them.
 */
#include "AnswerRecordEndpoints.h"

#include "EncryptedList.h"

namespace quintavel::devserver {

using json = nlohmann::ordered_json;

namespace {

const QString base = QStringLiteral("/v2/test-and-quiz/user/answer-and-score/");

// at throws on a missing key, so this is only for handlers whose form declares answer, score and
// timeUse.
RecordStore::Attempt attemptOf(const json &request)
{
    return RecordStore::Attempt{request.at("answer"), request.at("score"), request.at("timeUse")};
}

HttpReply saved(std::optional<qint64> stamp)
{
    if (!stamp)
        return HttpReply::error(500, QStringLiteral("the record could not be stored"));
    json reply = statusObject("success");
    // Sent as text, the form in which the delete call takes it back: 1765872000000 leaves as
    // "1765872000000".
    reply["timestamp"] = QString::number(*stamp).toStdString();
    return HttpReply::json(reply);
}

HttpReply deleted(int count)
{
    if (count == 0)
        return HttpReply::error(404, QStringLiteral("no such record"));
    return HttpReply::json(statusObject("success"));
}

} // namespace

void AnswerRecordEndpoints::registerOn(EndpointRouter &router, ServerContext &context)
{
    // Capturing this reference binds the handlers to the context's own store, not to a local, so
    // they stay valid after this method returns.
    RecordStore &store = context.store;

    router.add(base + QStringLiteral("save"),
               RequestForm().text("testid").text("id").answers("answer").scores("score").text("part").timeMap("timeUse"),
               [&store](const json &request) {
                   return saved(store.saveAnswer(member(request, "testid"), member(request, "id"), member(request, "part"),
                                                 attemptOf(request)));
               });

    router.add(base + QStringLiteral("get"), RequestForm().text("testid").text("id").text("part"), [&store](const json &request) {
        json reply = json::object();
        reply["timestamp"] = store.answerRecords(member(request, "testid"), member(request, "id"), member(request, "part"));
        return HttpReply::json(reply);
    });

    router.add(base + QStringLiteral("delete"), RequestForm().text("testid").text("id").text("part").text("timestamp"),
               [&store](const json &request) {
                   bool numeric = false;
                   // toLongLong gives 0 for text such as "12a"; the flag tells that from a real
                   // "0" and keeps it from reaching the store as a stamp.
                   const qint64 stamp = member(request, "timestamp").toLongLong(&numeric);
                   if (!numeric)
                       return HttpReply::error(400, QStringLiteral("request.timestamp must be milliseconds as text"));
                   return deleted(store.deleteAnswer(member(request, "testid"), member(request, "id"), member(request, "part"), stamp));
               });

    // Captures the whole context because it needs a key besides the store. The list goes out
    // through EncryptedList under the finishedQuiz key, unlike the plain JSON of the other calls.
    router.add(base + QStringLiteral("get-all"), RequestForm().text("id").text("part"), [&context](const json &request) {
        return EncryptedList::reply(PayloadCipher(context.keys.finishedQuiz),
                                    context.store.finishedQuizzes(member(request, "id"), member(request, "part")));
    });

    // Takes no timestamp, so the store is given only the test, learner and part to choose by.
    router.add(base + QStringLiteral("delete-quiz"), RequestForm().text("testid").text("id").text("part"),
               [&store](const json &request) {
                   return deleted(store.deleteQuizAnswers(member(request, "testid"), member(request, "id"), member(request, "part")));
               });

    // Records of this kind are addressed by quizTitle where the calls above use part.
    router.add(base + QStringLiteral("save-quiz-from-test"),
               RequestForm().text("testid").text("id").answers("answer").scores("score").text("quizTitle").timeMap("timeUse"),
               [&store](const json &request) {
                   return saved(store.saveQuizFromTest(member(request, "testid"), member(request, "id"),
                                                       member(request, "quizTitle"), attemptOf(request)));
               });

    router.add(base + QStringLiteral("get-all-quiz-from-test"), RequestForm().text("testid").text("id"),
               [&store](const json &request) {
                   // The store's value is the whole reply here, without the "timestamp" wrapper
                   // that get puts around its records.
                   return HttpReply::json(store.quizFromTestRecords(member(request, "testid"), member(request, "id")));
               });

    router.add(base + QStringLiteral("delete-quiz-from-test"), RequestForm().text("testid").text("id").text("quizTitle"),
               [&store](const json &request) {
                   return deleted(store.deleteQuizFromTest(member(request, "testid"), member(request, "id"),
                                                           member(request, "quizTitle")));
               });
}

} // namespace quintavel::devserver
