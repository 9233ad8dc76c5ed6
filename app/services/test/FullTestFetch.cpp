/*
 * Fetches the sections of one test or quiz: it stores the id, posts the request, has the reader
 * decrypt the reply and sorts the result if asked. Passing the reader in lets the same steps serve
 * different payloads. A failure at any step after storing gives an empty result.
 */
#include "services/test/FullTestFetch.h"

#include "core/PreferencesStore.h"
#include "core/crypto/DecryptData.h"
#include "services/http/HttpJsonClient.h"
#include "services/test/SectionOrder.h"

namespace quintavel::services {

QCoro::Task<FullTestFetch::Sections> FullTestFetch::fetch(Endpoint endpoint, QString testId, Reader read, Order order)
{
    co_await core::PreferencesStore::setString(core::PrefKeys::testId, testId);

    // Built before the await: GCC 12 mis-compiles a braced JSON temporary inside co_await.
    core::Json request = core::Json::object();
    request["testid"] = testId.toStdString();
    HttpResponse response = co_await HttpJsonClient::post(endpoint, std::move(request));
    const auto list = response.encryptedList();
    if (!list)
        co_return {};
    QString error;
    auto sections = read(*list, error);
    // Sorting runs only when the reader gave sections and the order asks for it; either step
    // leaves its reason in error.
    if (!sections || (order == Order::byFirstQuestion && !SectionOrder::sortByFirstQuestion(*sections, error))) {
        response.fail(error);
        co_return {};
    }
    co_return std::move(*sections);
}

FullTestFetch::Reader FullTestFetch::readingSections(QString testId)
{
    // testId is captured by value because the reader runs after fetch has awaited. The error
    // argument is unnamed since this reader always returns a value.
    return [testId](const core::EncryptedList &list, QString &) {
        return std::optional(core::decrypt_data::decryptAll(list, [&](std::string_view item, std::string_view iv) {
            return core::decrypt_data::decryptRCTest(item, iv, testId);
        }));
    };
}

} // namespace quintavel::services
