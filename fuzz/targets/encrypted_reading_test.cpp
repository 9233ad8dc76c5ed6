// Reading tests and quizzes: an encrypted list through decryptRCTest under a test id or
// a quiz id (the input's second byte picks), then the sections in question order.
#include "EncryptedLists.h"
#include "FuzzTarget.h"

#include "services/test/SectionOrder.h"

using namespace quintavel;

QUINTAVEL_FUZZ_TARGET(encrypted_reading_test)
{
    if (size < 1)
        return;
    const QString testId = data[0] % 2 ? QStringLiteral("RCQuizPart5No1") : QStringLiteral("ReadingTest01");
    auto sections = fuzz::readEncryptedList(data + 1, size - 1, fuzz::Keys::reading(),
                                            services::Endpoint::readingTest,
                                            [&](std::string_view item, std::string_view iv) {
                                                return core::decrypt_data::decryptRCTest(item, iv, testId);
                                            });
    QString error;
    services::SectionOrder::sortByFirstQuestion(sections, error);
}
