/*
 * Turns a catalogue link into a test id and gives the shared fetch a reader that decrypts the
 * payloads as Listening questions and regroups them into sections.
 */
#include "services/test/GetListeningTest.h"

#include "core/TestLink.h"
#include "core/crypto/DecryptData.h"
#include "services/test/ConvertListeningModel.h"
#include "services/test/FullTestFetch.h"

namespace quintavel::services {

QCoro::Task<std::vector<core::QuizTopSectionDataAndQuestionDetailsModel>> GetListeningTest::getListeningTest(QString link)
{
    // Captures nothing, so it stays valid while the fetch is suspended. A refused conversion must
    // set `error` before returning nothing, since that text is the cause the fetch logs.
    FullTestFetch::Reader read = [](const core::EncryptedList &list, QString &error) {
        const auto questions = core::decrypt_data::decryptAll(list, &core::decrypt_data::decryptLCTest);
        auto sections = ConvertListeningModel::convertFirstModelToSecondModel(questions);
        if (!sections)
            error = QStringLiteral("a Listening test needs 100 questions, %1 arrived").arg(questions.size());
        return sections;
    };
    co_return co_await FullTestFetch::fetch(Endpoint::listeningTest, core::TestLink::listeningTestId(link),
                                            std::move(read));
}

} // namespace quintavel::services
