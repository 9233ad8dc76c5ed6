/*
 * Serves titles, tests, quizzes and single questions from the content library as encrypted lists.
 * Each handler reads its members from the request, looks the content up, answers an HTTP error
 * when a lookup yields null, and otherwise passes the JSON to EncryptedList with a cipher made for
 * that request. The key depends on the kind of content, so a route and its reader must agree on
 * it. Handlers refer to the shared context, which must outlive them.
 */
#include "TestContentEndpoints.h"

#include "EncryptedList.h"

namespace quintavel::devserver {

using json = nlohmann::ordered_json;

namespace {

// Quiz ids contain "Quiz"; their sections travel as one-element arrays.
json sectionPayloads(const json &sections, const QString &testId)
{
    // The match is case-sensitive; an id without this text gets its sections back as they are.
    if (!testId.contains(QLatin1String("Quiz")))
        return sections;
    // Starting from an explicit array makes a quiz without sections yield [] rather than null.
    // Sections A and B become [[A], [B]].
    json payloads = json::array();
    for (const json &section : sections)
        payloads.push_back(json::array({section}));
    return payloads;
}

// The key the app picks for a favourite's question, from its part, "Test"/"Quiz" and id.
const QByteArray *favouriteKey(const PayloadKeys &keys, const QString &part, const QString &testOrQuiz, const QString &testId)
{
    // For a test the part picks the key. For a quiz the part is ignored and the id decides: "Quiz
    // RC 1" gives the listening key even when the part is "Reading".
    if (testOrQuiz == QLatin1String("Test")) {
        if (part == QLatin1String("Reading"))
            return &keys.reading;
        if (part == QLatin1String("Listening"))
            return &keys.listening;
    } else if (testOrQuiz == QLatin1String("Quiz")
               && (testId.contains(QLatin1String("RC")) || testId.contains(QLatin1String("LC")))) {
        return &keys.listening;
    }
    // Null marks a combination without a key, which the caller must check before making a cipher.
    // A non-null result points into `keys` and is valid only as long as that object.
    return nullptr;
}

} // namespace

void TestContentEndpoints::registerOn(EndpointRouter &router, ServerContext &context)
{
    // Each pass registers one path ending in the section's name. The handler captures `section` by
    // value because the loop variable is gone by the time a request arrives.
    for (const QString &section : {QStringLiteral("Listening"), QStringLiteral("Reading")}) {
        router.add(QStringLiteral("/v2/test-and-quiz/test/test-title/") + section, RequestForm().text("id").text("session"),
                   [&context, section](const json &request) {
                       if (!context.store.isLiveSession(member(request, "id"), member(request, "session")))
                           return HttpReply::error(401, QStringLiteral("Fail : Session Not Valid"));
                       return EncryptedList::reply(PayloadCipher(context.keys.testTitle), context.content.testTitles(section));
                   });
    }

    router.add(QStringLiteral("/v2/test-and-quiz/test/listening-test/get-listening-test"), RequestForm().text("testid"),
               [&context](const json &request) {
                   const QString testId = member(request, "testid");
                   // The library answers with a pointer, so an unknown id (null, giving 404) stays
                   // distinct from a test whose list is empty.
                   const json *questions = context.content.listeningQuestions(testId);
                   if (!questions)
                       return HttpReply::error(404, QStringLiteral("no Listening test %1").arg(testId));
                   return EncryptedList::reply(PayloadCipher(context.keys.listening), *questions);
               });

    router.add(QStringLiteral("/v2/test-and-quiz/test/reading-test/get-reading-test"), RequestForm().text("testid"),
               [&context](const json &request) {
                   const QString testId = member(request, "testid");
                   const json *sections = context.content.sections(testId);
                   if (!sections)
                       return HttpReply::error(404, QStringLiteral("no Reading test %1").arg(testId));
                   // The id is passed along because it decides the shape: one containing "Quiz"
                   // has its sections wrapped here too.
                   return EncryptedList::reply(PayloadCipher(context.keys.reading), sectionPayloads(*sections, testId));
               });

    router.add(QStringLiteral("/v2/test-and-quiz/quiz/quiz-title/get-quiz-title"), RequestForm().text("quizPart"),
               [&context](const json &request) {
                   return EncryptedList::reply(PayloadCipher(context.keys.quizTitle),
                                               context.content.quizTitles(member(request, "quizPart")));
               });

    // Both paths get the same handler, so the id alone selects the quiz and the path makes no
    // difference to the content or the key.
    for (const QString &path : {QStringLiteral("/v2/test-and-quiz/quiz/get-listening-quiz"),
                               QStringLiteral("/v2/test-and-quiz/quiz/get-reading-quiz")}) {
        router.add(path, RequestForm().text("testid"), [&context](const json &request) {
            const QString quizId = member(request, "testid");
            // Tests and quizzes are looked up through the same sections() call, so this check
            // keeps a test id such as "Test 1" from being served as a quiz; it ends in the 404
            // below.
            const json *sections = quizId.contains(QLatin1String("Quiz")) ? context.content.sections(quizId) : nullptr;
            if (!sections)
                return HttpReply::error(404, QStringLiteral("no quiz %1").arg(quizId));
            return EncryptedList::reply(PayloadCipher(context.keys.reading), sectionPayloads(*sections, quizId));
        });
    }

    router.add(QStringLiteral("/v2/test-and-quiz/user/fav-answer/see-answer/get"),
               RequestForm().text("testid").text("questionTitle").text("part").text("testOrQuiz"),
               [&context](const json &request) {
                   const QString testId = member(request, "testid");
                   const QByteArray *key =
                       favouriteKey(context.keys, member(request, "part"), member(request, "testOrQuiz"), testId);
                   // The key is settled before the question is looked up, so an unsupported
                   // combination answers 400 even when the question does not exist either.
                   if (!key)
                       return HttpReply::error(400, QStringLiteral("no payload key for this part and testOrQuiz"));
                   const json *question = context.content.question(testId, member(request, "questionTitle"));
                   if (!question)
                       return HttpReply::error(404, QStringLiteral("no such question in %1").arg(testId));
                   return EncryptedList::reply(PayloadCipher(*key), json::array({*question}));
               });
}

} // namespace quintavel::devserver
