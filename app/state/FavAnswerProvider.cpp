/*
 * Reads the learner's favourites from the server and files additions and removals through the
 * outbox. Reads go through `fetchFavAnswers`, which replaces `favAnswers` only after a complete,
 * readable reply; `getAllFavAnswers` and `refreshData` build on it. The two writes share their
 * identifying keys and their test of success, and neither touches `favAnswers`, so a change shows
 * up after the next read.
 */
#include "state/FavAnswerProvider.h"

#include "services/http/HttpJsonClient.h"
#include "state/Outbox.h"

#include <QPointer>

namespace quintavel::state {

// Drops the failure flag, so callers see the same empty list for a failed read and for a part
// without favourites.
QCoro::Task<QList<core::FavAnswerModel>> FavAnswerProvider::getAllFavAnswers(QString part)
{
    auto fetched = co_await fetchFavAnswers(std::move(part));
    co_return fetched.items;
}

QCoro::Task<core::Fetched<QList<core::FavAnswerModel>>> FavAnswerProvider::fetchFavAnswers(QString part)
{
    using Groups = core::Fetched<QList<core::FavAnswerModel>>;
    // Guards the assignment after the await; the caller still gets the groups if the provider is
    // gone by then.
    QPointer<FavAnswerProvider> self(this);
    core::Json arguments = core::Json::object();
    arguments["part"] = part.toStdString();
    services::HttpResponse response =
        co_await services::HttpJsonClient::post(services::Endpoint::getAllFavAnswers, std::move(arguments));
    const auto body = response.array();
    if (!body)
        co_return Groups{{}, true};
    // Collected in a local list, so if the third group cannot be read the first two are discarded
    // and `favAnswers` stays as it was.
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
    // Notifies after a failed read too; listeners then see the previous list.
    if (self)
        self->notifyListeners();
}

namespace {

// The favourite's keys, formed outside the coroutines (GCC 12 mis-compiles a braced list
// inside one).
core::Json favouriteKeys(const QString &part, const QString &questionTitle, const QString &testid)
{
    core::Json arguments = core::Json::object();
    arguments["testid"] = testid.toStdString();
    arguments["part"] = part.toStdString();
    arguments["questionTitle"] = questionTitle.toStdString();
    return arguments;
}

// A write still queued for the server counts as kept. No outcome at all, or a refusal, does not.
bool kept(const Outbox::Sent &sent) { return sent.outcome && *sent.outcome != Outbox::Outcome::refused; }

} // namespace

QCoro::Task<bool> FavAnswerProvider::keepFavourite(QString part, QString questionTitle, QString displayTitle,
                                                   QString testid)
{
    core::Json arguments = favouriteKeys(part, questionTitle, testid);
    // Sent only when adding; a removal needs just the shared keys.
    arguments["displayTitle"] = displayTitle.toStdString();
    const Outbox::Sent sent = co_await outbox().keepAndSend(services::Endpoint::saveFavAnswer, std::move(arguments),
                                                           QStringLiteral("รายการโปรด ") + questionTitle);
    co_return kept(sent);
}

QCoro::Task<bool> FavAnswerProvider::keepFavouriteRemoval(QString part, QString questionTitle, QString testid)
{
    const Outbox::Sent sent = co_await outbox().keepAndSend(services::Endpoint::deleteFavAnswer,
                                                           favouriteKeys(part, questionTitle, testid),
                                                           QStringLiteral("ลบรายการโปรด ") + questionTitle);
    co_return kept(sent);
}

} // namespace quintavel::state
