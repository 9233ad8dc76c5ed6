/*
 * Asks for, saves and deletes the favourite mark of one question, each with a single post. The
 * reply's text is passed on unchanged, and a reply that yields no text becomes "fail", so the
 * result always holds a value.
 */
#include "services/fav_answer/GetTestFavAnswer.h"

#include "services/http/HttpJsonClient.h"

namespace quintavel::services {

namespace {

const QString kFail = QStringLiteral("fail");

std::string utf8(const QString &text)
{
    return text.toStdString();
}

} // namespace

QCoro::Task<QString> GetTestFavAnswer::getTestFavAnswer(QString part, QString questionTitle, QString testid)
{
    core::Json arguments{{"testid", utf8(testid)}, {"part", utf8(part)}, {"questionTitle", utf8(questionTitle)}};
    HttpResponse response = co_await HttpJsonClient::post(Endpoint::getFavAnswer, std::move(arguments));
    // The body is taken as plain text here, so a bare success without quotes is enough; saving and
    // deleting need a JSON string.
    co_return response.text().value_or(kFail);
}

QCoro::Task<QString> GetTestFavAnswer::saveTestFavAnswer(QString part, QString questionTitle, QString displayTitle,
                                                         QString testid)
{
    core::Json arguments{{"testid", utf8(testid)},
                         {"part", utf8(part)},
                         {"questionTitle", utf8(questionTitle)},
                         {"displayTitle", utf8(displayTitle)}};
    HttpResponse response = co_await HttpJsonClient::post(Endpoint::saveFavAnswer, std::move(arguments));
    // A different JSON text is returned as it stands, so a result other than "fail" does not yet
    // mean saved.
    co_return response.jsonText().value_or(kFail);
}

QCoro::Task<QString> GetTestFavAnswer::deleteFavAnswer(QString part, QString questionTitle, QString testid)
{
    // The same three values as in getTestFavAnswer() identify the mark; the display title is sent
    // only when saving.
    core::Json arguments{{"testid", utf8(testid)}, {"part", utf8(part)}, {"questionTitle", utf8(questionTitle)}};
    HttpResponse response = co_await HttpJsonClient::post(Endpoint::deleteFavAnswer, std::move(arguments));
    co_return response.jsonText().value_or(kFail);
}

} // namespace quintavel::services
