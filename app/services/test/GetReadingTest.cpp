#include "services/test/GetReadingTest.h"

#include "core/PreferencesStore.h"
#include "core/TestLink.h"
#include "core/crypto/DecryptData.h"
#include "services/http/HttpJsonClient.h"
#include "services/test/SectionOrder.h"

namespace quintavel::services {

QCoro::Task<std::vector<core::QuizTopSectionDataAndQuestionDetailsModel>> GetReadingTest::getReadingTest(QString link)
{
    const QString testId = core::TestLink::readingTestId(link);
    co_await core::PreferencesStore::setString(core::PrefKeys::testId, testId);

    // Built before the await: GCC 12 mis-compiles a braced JSON temporary inside co_await.
    core::Json request = core::Json::object();
    request["testid"] = testId.toStdString();
    HttpResponse response = co_await HttpJsonClient::post(Endpoint::readingTest, std::move(request));
    const auto list = response.encryptedList();
    if (!list)
        co_return {};
    auto sections = core::decrypt_data::decryptAll(*list, [&](std::string_view item, std::string_view iv) {
        return core::decrypt_data::decryptRCTest(item, iv, testId);
    });

    QString error;
    if (!SectionOrder::sortByFirstQuestion(sections, error)) {
        response.fail(error);
        co_return {};
    }
    co_return sections;
}

} // namespace quintavel::services
