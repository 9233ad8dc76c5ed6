/*
 * Fetches the encrypted catalogue of one section, decrypts its entries and returns them sorted by
 * descending index.
 */
#include "services/test/TestTitle.h"

#include "core/crypto/DecryptData.h"
#include "services/http/HttpJsonClient.h"

#include <algorithm>

namespace quintavel::services {

QCoro::Task<std::vector<core::ActualTestTitleDataModel>> TestTitle::getTestTitle(QString part)
{
    // The request carries the stored user id and session as text (from the endpoint table).
    HttpResponse response = co_await HttpJsonClient::post(Endpoint::testTitle, core::Json::object(), part);
    const auto list = response.encryptedList();
    if (!list)
        co_return {};
    auto entries = core::decrypt_data::decryptAll(*list, &core::decrypt_data::decryptTestTitle);

    // A missing index matters only when there is something to compare, so a single entry without
    // one is still returned.
    if (entries.size() >= 2) {
        const auto unordered = std::find_if(entries.begin(), entries.end(),
                                            [](const auto &entry) { return !entry.index.has_value(); });
        if (unordered != entries.end()) {
            response.fail(QStringLiteral("catalogue entry without index: ") + unordered->title.value_or("null"));
            co_return {};
        }
    }
    // After the check above, the fallback of 0 cannot affect the order. Entries with equal indexes
    // keep the order they arrived in.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto &a, const auto &b) { return a.index.value_or(0) > b.index.value_or(0); });
    co_return entries;
}

} // namespace quintavel::services
