#include "state/RecordAnswerProvider.h"

#include "core/crypto/DecryptData.h"
#include "services/http/HttpJsonClient.h"

namespace quintavel::state {

using services::Endpoint;
using services::HttpJsonClient;

namespace {
const QString kSuccess = QStringLiteral("success");
const QString kFail = QStringLiteral("fail");
} // namespace

QCoro::Task<QString> RecordAnswerProvider::saveAnswerToCloud(core::Json answers, QString part, core::Json scores,
                                                             core::Json timeUse)
{
    core::Json arguments = core::Json::object();
    arguments["answer"] = std::move(answers);
    arguments["score"] = std::move(scores);
    arguments["part"] = part.toStdString();
    arguments["timeUse"] = std::move(timeUse);
    auto response = co_await HttpJsonClient::post(Endpoint::saveAnswer, std::move(arguments));
    co_return response.failed() ? kFail : kSuccess; // the reply body is not read
}

QCoro::Task<QList<core::AnswerRecordModel>> RecordAnswerProvider::getAnswerFromCloud(QString part)
{
    core::Json arguments = core::Json::object();
    arguments["part"] = part.toStdString();
    auto response = co_await HttpJsonClient::post(Endpoint::getAnswer, std::move(arguments));
    QList<core::AnswerRecordModel> records;
    if (response.failed())
        co_return records;
    const auto body = response.object();
    if (!body)
        co_return records;
    try {
        for (const auto &item : core::json_fields::requiredArray(*body, "timestamp"))
            records.append(core::AnswerRecordModel::fromJson(item));
    } catch (const std::exception &e) {
        response.fail(QString::fromUtf8(e.what()));
        co_return {};
    }
    answerRecords = records;
    co_return records;
}

QCoro::Task<QString> RecordAnswerProvider::deleteAnswerInCloud(QString part, QString timestamp)
{
    core::Json arguments = core::Json::object();
    arguments["part"] = part.toStdString();
    arguments["timestamp"] = timestamp.toStdString();
    auto response = co_await HttpJsonClient::post(Endpoint::deleteAnswer, std::move(arguments));
    co_return response.failed() ? kFail : kSuccess;
}

QCoro::Task<QList<core::FinishQuizModel>> RecordAnswerProvider::getQuizAnswerFromCloud(QString part)
{
    core::Json arguments = core::Json::object();
    arguments["part"] = part.toStdString();
    auto response = co_await HttpJsonClient::post(Endpoint::getAllFinishedQuizzes, std::move(arguments));
    const auto list = response.encryptedList();
    if (!list)
        co_return {};
    QList<core::FinishQuizModel> records;
    for (auto &record : core::decrypt_data::decryptAll(*list, &core::decrypt_data::decryptFinishQuizModel))
        records.append(std::move(record));
    co_return records;
}

} // namespace quintavel::state
