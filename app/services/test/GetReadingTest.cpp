#include "services/test/GetReadingTest.h"

#include "core/TestLink.h"
#include "core/crypto/DecryptData.h"
#include "services/test/FullTestFetch.h"

namespace quintavel::services {

QCoro::Task<std::vector<core::QuizTopSectionDataAndQuestionDetailsModel>> GetReadingTest::getReadingTest(QString link)
{
    const QString testId = core::TestLink::readingTestId(link);
    // A Reading test's questions are decrypted with its id.
    FullTestFetch::Reader read = [testId](const core::EncryptedList &list, QString &) {
        return std::optional(core::decrypt_data::decryptAll(list, [&](std::string_view item, std::string_view iv) {
            return core::decrypt_data::decryptRCTest(item, iv, testId);
        }));
    };
    co_return co_await FullTestFetch::fetch(Endpoint::readingTest, testId, std::move(read));
}

} // namespace quintavel::services
