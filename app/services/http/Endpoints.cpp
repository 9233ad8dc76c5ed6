/*
 * Keeps one table that says, for each request, where it goes, which keys it carries, where their
 * values come from and how a failure is logged. Address building and failure logging find the row
 * through rule(), which indexes by enumerator, so both depend on the row order. RequestBuilder
 * reads the keys of a row, and HttpResponse hands errors back here for logging. Rows hold the
 * names of preferences, not their values, so the table stays the same when the user changes.
 */
#include "services/http/Endpoints.h"

#include "core/DebugLog.h"
#include "core/LogExcerpt.h"
#include "core/PreferencesStore.h"
#include "core/Settings.h"

namespace quintavel::services {

namespace {

using core::PrefKeys::testId;
using core::PrefKeys::userId;
using core::PrefKeys::userImage;
using core::PrefKeys::userName;
using core::PrefKeys::userSession;

// Leaves the source at its default, ValueFrom::caller, so RequestBuilder::build throws when the
// arguments lack this key.
RequestKey arg(const char *name) { return {name}; }
// The fields are filled by position: the empty third one is the preference key, not needed for a
// caller value, and the last turns on blank removal, so "Part 1" is sent as "Part1".
RequestKey blanksRemoved(const char *name) { return {name, ValueFrom::caller, {}, true}; }
RequestKey stored(const char *name, const QString &key) { return {name, ValueFrom::stored, key}; }
// On the wire this differs from stored() only when the preference is absent, so a mix-up of the
// two in a row stays hidden as long as the value is there.
RequestKey asText(const char *name, const QString &key) { return {name, ValueFrom::storedAsText, key}; }

// Rows must stand in the order of the Endpoint enumeration; one put in the wrong place makes
// rule() return another endpoint's row. The documentation number is not the index: login is number
// 1 at index 0, while toeicVocab and oxfordVocab share number 26 at indexes 25 and 26.
std::vector<EndpointRule> buildTable()
{
    constexpr auto content = Server::content;
    constexpr auto web = Server::webSite;
    constexpr auto prefix = FailureLog::errorPrefix;
    constexpr auto label = FailureLog::clientLabel;
    const QString &uid = userId;
    return {
        {Endpoint::login, 1, content, "/v2/login", {asText("id", uid), stored("displayName", userName)},
         FailureLog::errorOnly},
        {Endpoint::verifySession, 2, content, "/v2/admin/get-user-custom",
         {stored("id", uid), asText("session", userSession)}, prefix},
        {Endpoint::testTitle, 3, content, "/v2/test-and-quiz/test/test-title/",
         {asText("id", uid), asText("session", userSession)}, prefix},
        {Endpoint::listeningTest, 4, content, "/v2/test-and-quiz/test/listening-test/get-listening-test",
         {arg("testid")}, prefix},
        {Endpoint::readingTest, 5, content, "/v2/test-and-quiz/test/reading-test/get-reading-test", {arg("testid")},
         prefix},
        {Endpoint::quizTitle, 6, content, "/v2/test-and-quiz/quiz/quiz-title/get-quiz-title",
         {blanksRemoved("quizPart")}, prefix},
        {Endpoint::listeningQuiz, 7, content, "/v2/test-and-quiz/quiz/get-listening-quiz", {arg("testid")}, prefix},
        {Endpoint::readingQuiz, 8, content, "/v2/test-and-quiz/quiz/get-reading-quiz", {arg("testid")}, prefix},
        {Endpoint::saveAnswer, 9, content, "/v2/test-and-quiz/user/answer-and-score/save",
         {stored("testid", testId), stored("id", uid), arg("answer"), arg("score"), arg("part"), arg("timeUse")},
         prefix},
        {Endpoint::getAnswer, 10, content, "/v2/test-and-quiz/user/answer-and-score/get",
         {stored("testid", testId), stored("id", uid), arg("part")}, prefix},
        {Endpoint::deleteAnswer, 11, content, "/v2/test-and-quiz/user/answer-and-score/delete",
         {stored("testid", testId), stored("id", uid), arg("part"), arg("timestamp")}, prefix},
        {Endpoint::getAllFinishedQuizzes, 12, content, "/v2/test-and-quiz/user/answer-and-score/get-all",
         {stored("id", uid), blanksRemoved("part")}, prefix},
        {Endpoint::deleteQuiz, 13, content, "/v2/test-and-quiz/user/answer-and-score/delete-quiz",
         {arg("testid"), stored("id", uid), arg("part")}, prefix},
        {Endpoint::saveQuizFromTest, 14, content, "/v2/test-and-quiz/user/answer-and-score/save-quiz-from-test",
         {stored("testid", testId), stored("id", uid), arg("answer"), arg("score"), arg("quizTitle"),
          arg("timeUse")},
         prefix},
        {Endpoint::getAllQuizFromTest, 15, content, "/v2/test-and-quiz/user/answer-and-score/get-all-quiz-from-test",
         {stored("testid", testId), stored("id", uid)}, prefix},
        {Endpoint::deleteQuizFromTest, 16, content, "/v2/test-and-quiz/user/answer-and-score/delete-quiz-from-test",
         {stored("testid", testId), stored("id", uid), arg("quizTitle")}, prefix},
        {Endpoint::saveFavAnswer, 17, content, "/v2/test-and-quiz/user/fav-answer/save",
         {asText("id", uid), arg("testid"), arg("part"), arg("questionTitle"), arg("displayTitle")},
         FailureLog::none},
        {Endpoint::getFavAnswer, 18, content, "/v2/test-and-quiz/user/fav-answer/get",
         {asText("id", uid), arg("testid"), arg("part"), arg("questionTitle")}, FailureLog::none},
        {Endpoint::deleteFavAnswer, 19, content, "/v2/test-and-quiz/user/fav-answer/delete",
         {asText("id", uid), arg("testid"), arg("part"), arg("questionTitle")}, FailureLog::none},
        {Endpoint::getAllFavAnswers, 20, content, "/v2/test-and-quiz/user/fav-answer/get-all",
         {asText("id", uid), arg("part")}, FailureLog::none},
        {Endpoint::favAnswerDetail, 21, content, "/v2/test-and-quiz/user/fav-answer/see-answer/get",
         {arg("testid"), arg("questionTitle"), arg("part"), arg("testOrQuiz")}, prefix},
        {Endpoint::getMeaning, 22, web, "/api/app/get-meaning", {arg("word")}, label},
        {Endpoint::getSaveWord, 23, web, "/api/app/saveword/get-saveword", {asText("id", uid)}, label},
        {Endpoint::saveWord, 24, web, "/api/app/word/save",
         {arg("word"), stored("id", uid), stored("displayName", userName), stored("picture", userImage)}, label},
        {Endpoint::deleteWord, 25, web, "/api/app/word/delete", {arg("word"), stored("id", uid)}, label},
        {Endpoint::toeicVocab, 26, web, "/api/app/toeic-vocab",
         {{"request", ValueFrom::stored, uid, false, "userID"}}, label},
        {Endpoint::oxfordVocab, 26, web, "/api/app/oxford-vocab",
         {{"request", ValueFrom::stored, uid, false, "userID"}}, label},
        {Endpoint::getVocab, 27, web, "/api/app/get-vocab", {asText("id", uid), arg("name")}, label},
        {Endpoint::course, 28, web, "/api/app/course", {arg("course")}, label},
        {Endpoint::courseVdo, 29, web, "/api/app/course-vdo", {stored("id", uid), arg("vdoName"), arg("courseName")},
         label},
    };
}

} // namespace

const std::vector<EndpointRule> &Endpoints::all()
{
    // Built once, on the first call, and kept until the program ends, so a reference to a row
    // stays valid even across a co_await, as RequestBuilder::build needs.
    static const std::vector<EndpointRule> table = buildTable();
    return table;
}

// at() throws std::out_of_range for an index past the table, as when an enumerator is added at the
// end without its row.
const EndpointRule &Endpoints::rule(Endpoint endpoint)
{
    // The table lists the endpoints in the enumeration's order.
    return all().at(size_t(endpoint));
}

// Joins the three parts as they are and adds no slash. The testTitle path ends in one, so the
// suffix "Listening" gives "/v2/test-and-quiz/test/test-title/Listening". An empty server address
// leaves a URL without a host, which sendJsonPost turns into a failed call.
QUrl Endpoints::url(Endpoint endpoint, const QString &pathSuffix)
{
    const EndpointRule &s = rule(endpoint);
    const core::Settings &settings = core::Settings::current();
    const QString &base = s.server == Server::content ? settings.contentServerAddress : settings.webSiteAddress;
    return QUrl(base + QString::fromLatin1(s.path) + pathSuffix);
}

// Frames the error as given and does not shorten it: for the error "x" the forms give "error x",
// "HttpJsonClient errorx" and "x".
QString Endpoints::failureLine(Endpoint endpoint, const QString &error)
{
    switch (rule(endpoint).log) {
    case FailureLog::errorPrefix:
        return QStringLiteral("error ") + error;
    case FailureLog::clientLabel:
        return QStringLiteral("HttpJsonClient error") + error;
    case FailureLog::errorOnly:
        return error;
    case FailureLog::none:
        break;
    }
    return {};
}

// The error goes through logExcerpt before the prefix is added, so the prefix is not part of what
// is excerpted. Testing for none first keeps empty lines out of the log.
void Endpoints::logFailure(Endpoint endpoint, const QString &error)
{
    if (rule(endpoint).log != FailureLog::none)
        core::debugLog(failureLine(endpoint, core::logExcerpt(error)));
}

} // namespace quintavel::services
