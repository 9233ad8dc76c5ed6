/*
 * Fetches the quiz titles of a part and the sections of one quiz, decrypting both before they are
 * returned. getQuizTitle makes its own request, while getQuiz only works out the id and endpoint
 * and leaves storing, asking and decrypting to FullTestFetch. Both report failure as an empty
 * vector, so a caller cannot tell it from a reply without entries.
 */
#include "services/quiz/GetQuiz.h"

#include "core/PreferencesStore.h"
#include "core/TestLink.h"
#include "core/crypto/DecryptData.h"
#include "services/http/HttpJsonClient.h"
#include "services/test/FullTestFetch.h"

#include <optional>

namespace quintavel::services {

QCoro::Task<std::vector<core::TitlePageDataModel>> GetQuiz::getQuizTitle(QString part)
{
    // The endpoint table removes the blanks of the part label.
    core::Json request = core::Json::object();
    request["quizPart"] = part.toStdString();
    HttpResponse response = co_await HttpJsonClient::post(Endpoint::quizTitle, std::move(request));
    const auto list = response.encryptedList();
    if (!list)
        co_return {};
    co_return core::decrypt_data::decryptAll(*list, &core::decrypt_data::decryptQuizTitle);
}

QCoro::Task<std::vector<core::QuizTopSectionDataAndQuestionDetailsModel>> GetQuiz::getQuiz(QString quizLink,
                                                                                          core::TestPart testPart)
{
    QString testId;
    // Stays without a value for notSelect, which is how the switch signals that there is nothing
    // to ask.
    std::optional<Endpoint> endpoint;
    switch (testPart) {
    case core::TestPart::listening:
        testId = core::TestLink::listeningQuizId(quizLink);
        endpoint = Endpoint::listeningQuiz;
        break;
    case core::TestPart::reading:
        testId = core::TestLink::readingQuizId(quizLink);
        endpoint = Endpoint::readingQuiz;
        break;
    case core::TestPart::notSelect:
        break;
    }
    if (!endpoint) {
        // This path never reaches FullTestFetch::fetch, which otherwise stores the id. testId was
        // not assigned here, so the write replaces the id of an earlier quiz.
        co_await core::PreferencesStore::setString(core::PrefKeys::testId, testId);
        // No endpoint to ask: the request fails as a request to nowhere would.
        HttpResponse(Endpoint::readingQuiz).fail(QStringLiteral("no quiz endpoint for a quiz of no section"));
        co_return {};
    }
    // Listening and Reading quizzes alike travel under the Reading payload key.
    co_return co_await FullTestFetch::fetch(*endpoint, testId, FullTestFetch::readingSections(testId),
                                            FullTestFetch::Order::asSent);
}

} // namespace quintavel::services
