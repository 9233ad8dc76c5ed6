/*
 * Fetches one favourite question in encrypted form and decrypts it into question records. The
 * part, the test or quiz marker and the test id serve twice: they go into the request, then
 * determine the key for the reply. The question title goes into the request only.
 */
#include "services/fav_answer/GetFavAnswerDetail.h"

#include "core/crypto/DecryptData.h"
#include "services/http/HttpJsonClient.h"

namespace quintavel::services {

QCoro::Task<std::vector<core::Questions>> GetFavAnswerDetail::getFavAnswerDetail(QString part, QString questionTitle,
                                                                                 QString testOrQuiz, QString testid)
{
    core::Json arguments{{"testid", testid.toStdString()},
                         {"questionTitle", questionTitle.toStdString()},
                         {"part", part.toStdString()},
                         {"testOrQuiz", testOrQuiz.toStdString()}};
    HttpResponse response = co_await HttpJsonClient::post(Endpoint::favAnswerDetail, std::move(arguments));
    const auto list = response.encryptedList();
    if (!list)
        co_return std::vector<core::Questions>{};
    // Looked up once the reply is in, so a combination without a key still costs a request.
    const auto key = core::decrypt_data::favAnswerKey(part, testOrQuiz, testid);
    if (!key)
        co_return std::vector<core::Questions>{}; // no key for this combination: nothing is decrypted
    // One key serves the whole list, while the iv is handed over with each item.
    co_return core::decrypt_data::decryptAll(*list, [&key](std::string_view item, std::string_view iv) {
        return core::decrypt_data::decryptRCFavAnswer(item, iv, *key);
    });
}

} // namespace quintavel::services
