#include "state/FavAnswerProvider.h"

#include "services/http/HttpJsonClient.h"

#include <QPointer>

namespace quintavel::state {

QCoro::Task<QList<core::FavAnswerModel>> FavAnswerProvider::getAllFavAnswers(QString part)
{
    auto fetched = co_await fetchFavAnswers(std::move(part));
    co_return fetched.items;
}

QCoro::Task<core::Fetched<QList<core::FavAnswerModel>>> FavAnswerProvider::fetchFavAnswers(QString part)
{
    using Groups = core::Fetched<QList<core::FavAnswerModel>>;
    QPointer<FavAnswerProvider> self(this);
    core::Json arguments = core::Json::object();
    arguments["part"] = part.toStdString();
    services::HttpResponse response =
        co_await services::HttpJsonClient::post(services::Endpoint::getAllFavAnswers, std::move(arguments));
    const auto body = response.array();
    if (!body)
        co_return Groups{{}, true};
    QList<core::FavAnswerModel> groups;
    try {
        for (const core::Json &group : *body)
            groups.append(core::FavAnswerModel::fromJson(group));
    } catch (const core::JsonReadError &error) {
        response.fail(QString::fromUtf8(error.what()));
        co_return Groups{{}, true};
    }
    if (self)
        self->favAnswers = groups;
    co_return Groups{groups, false};
}

QCoro::Task<void> FavAnswerProvider::refreshData(QString part)
{
    QPointer<FavAnswerProvider> self(this);
    co_await getAllFavAnswers(part);
    if (self)
        self->notifyListeners();
}

} // namespace quintavel::state
