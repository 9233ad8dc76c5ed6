#include "services/test/GetListeningTest.h"

#include "core/PreferencesStore.h"
#include "core/TestLink.h"
#include "core/crypto/DecryptData.h"
#include "services/http/HttpJsonClient.h"
#include "services/test/ConvertListeningModel.h"
#include "services/test/SectionOrder.h"

namespace quintavel::services {

QCoro::Task<std::vector<core::QuizTopSectionDataAndQuestionDetailsModel>> GetListeningTest::getListeningTest(QString link)
{
    const QString testId = core::TestLink::listeningTestId(link);
    co_await core::PreferencesStore::setString(core::PrefKeys::testId, testId);

    // Built before the await: GCC 12 mis-compiles a braced JSON temporary inside co_await.
    core::Json request = core::Json::object();
    request["testid"] = testId.toStdString();
    HttpResponse response = co_await HttpJsonClient::post(Endpoint::listeningTest, std::move(request));
    const auto list = response.encryptedList();
    if (!list)
        co_return {};
    const auto questions = core::decrypt_data::decryptAll(*list, &core::decrypt_data::decryptLCTest);

    auto sections = ConvertListeningModel::convertFirstModelToSecondModel(questions);
    if (!sections) {
        response.fail(QStringLiteral("a Listening test needs 100 questions, %1 arrived").arg(questions.size()));
        co_return {};
    }
    QString error;
    if (!SectionOrder::sortByFirstQuestion(*sections, error)) {
        response.fail(error);
        co_return {};
    }
    co_return std::move(*sections);
}

} // namespace quintavel::services
