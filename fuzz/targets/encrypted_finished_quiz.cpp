// Finished quizzes: an encrypted list through decryptFinishQuizModel (which also logs
// the decrypted object, cut to a bounded length).
#include "EncryptedLists.h"
#include "FuzzTarget.h"

using namespace quintavel;

QUINTAVEL_FUZZ_TARGET(encrypted_finished_quiz)
{
    fuzz::readEncryptedList(data, size, fuzz::Keys::finishedQuiz(), services::Endpoint::getAllFinishedQuizzes,
                            &core::decrypt_data::decryptFinishQuizModel);
}
