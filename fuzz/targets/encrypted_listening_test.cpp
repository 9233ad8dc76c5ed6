// Listening tests: an encrypted list through decryptLCTest, regrouped into sections and
// ordered by their first question, as the Listening fetch does.
#include "EncryptedLists.h"
#include "FuzzTarget.h"

#include "services/test/ConvertListeningModel.h"
#include "services/test/SectionOrder.h"

using namespace quintavel;

QUINTAVEL_FUZZ_TARGET(encrypted_listening_test)
{
    const auto questions = fuzz::readEncryptedList(data, size, fuzz::Keys::listening(),
                                                   services::Endpoint::listeningTest,
                                                   &core::decrypt_data::decryptLCTest);
    auto sections = services::ConvertListeningModel::convertFirstModelToSecondModel(questions);
    if (!sections)
        return;
    QString error;
    services::SectionOrder::sortByFirstQuestion(*sections, error);
}
