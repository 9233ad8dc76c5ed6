/*
 * Registers the four favourite-question endpoints under one base path. Each handler takes its
 * fields from the checked request, calls the record store and turns the result into JSON. Three of
 * them answer with a bare "success" or "fail" text, the last with the store's groups.
 */
#include "FavouriteEndpoints.h"

namespace quintavel::devserver {

using json = nlohmann::ordered_json;

namespace {

const QString base = QStringLiteral("/v2/test-and-quiz/user/fav-answer/");

// A "fail" still goes out with HTTP status 200, so a client has to read the body to tell the two
// apart.
HttpReply textReply(bool success)
{
    return HttpReply::json(json(success ? "success" : "fail"));
}

} // namespace

void FavouriteEndpoints::registerOn(EndpointRouter &router, ServerContext &context)
{
    // The handlers hold this reference after registerOn() returns, so the store must outlive the
    // router's use of them.
    RecordStore &store = context.store;

    router.add(base + QStringLiteral("save"),
               RequestForm().text("id").text("testid").text("part").text("questionTitle").textOrNull("displayTitle"),
               [&store](const json &request) {
                   // A test without a display title is still listed, under an empty name.
                   QString displayTitle = member(request, "displayTitle");
                   if (displayTitle.isNull())
                       displayTitle = QLatin1String("");
                   // The store takes part before testid, the reverse of the form's order. Both are
                   // texts, so a swap would compile unnoticed.
                   return textReply(store.saveFavourite(member(request, "id"), member(request, "part"), member(request, "testid"),
                                                        member(request, "questionTitle"), displayTitle));
               });

    router.add(base + QStringLiteral("get"), RequestForm().text("id").text("testid").text("part").text("questionTitle"),
               [&store](const json &request) {
                   // Here "fail" means the question is not a favourite.
                   return textReply(store.isFavourite(member(request, "id"), member(request, "part"), member(request, "testid"),
                                                      member(request, "questionTitle")));
               });

    router.add(base + QStringLiteral("delete"), RequestForm().text("id").text("testid").text("part").text("questionTitle"),
               [&store](const json &request) {
                   // The store's result is compared with zero, so deleting a favourite that is not
                   // there answers "fail".
                   return textReply(store.deleteFavourite(member(request, "id"), member(request, "part"),
                                                          member(request, "testid"), member(request, "questionTitle"))
                                    > 0);
               });

    router.add(base + QStringLiteral("get-all"), RequestForm().text("id").text("part"), [&store](const json &request) {
        return HttpReply::json(store.favouriteGroups(member(request, "id"), member(request, "part")));
    });
}

} // namespace quintavel::devserver
