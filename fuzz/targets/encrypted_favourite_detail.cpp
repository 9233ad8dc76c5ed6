// A favourite's detail: the key picked from the request's part, kind and test id (the
// input's first byte picks among them), then an encrypted list through decryptRCFavAnswer.
#include "EncryptedLists.h"
#include "FuzzTarget.h"

#include <array>

using namespace quintavel;

QUINTAVEL_FUZZ_TARGET(encrypted_favourite_detail)
{
    if (size < 1)
        return;
    static const std::array<const char *, 3> parts = {"Reading", "Listening", "Speaking"};
    static const std::array<const char *, 2> kinds = {"Test", "Quiz"};
    static const std::array<const char *, 3> ids = {"ReadingTest01", "RCQuizPart5No1", "LCQuizPart1No2"};
    const QString testId = QString::fromLatin1(ids[(data[0] / 6) % 3]);
    const auto key = core::decrypt_data::favAnswerKey(QString::fromLatin1(parts[data[0] % 3]),
                                                      QString::fromLatin1(kinds[(data[0] / 3) % 2]), testId);
    if (!key)
        return;
    fuzz::readEncryptedList(data + 1, size - 1, *key, services::Endpoint::favAnswerDetail,
                            [&](std::string_view item, std::string_view iv) {
                                return core::decrypt_data::decryptRCFavAnswer(item, iv, *key);
                            });
}
