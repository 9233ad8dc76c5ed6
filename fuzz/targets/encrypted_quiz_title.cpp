// Quiz titles: an encrypted list through decryptQuizTitle.
#include "EncryptedLists.h"
#include "FuzzTarget.h"

using namespace quintavel;

QUINTAVEL_FUZZ_TARGET(encrypted_quiz_title)
{
    fuzz::readEncryptedList(data, size, fuzz::Keys::quizTitle(), services::Endpoint::quizTitle,
                            &core::decrypt_data::decryptQuizTitle);
}
