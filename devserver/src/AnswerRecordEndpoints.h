#pragma once

#include "EndpointRouter.h"
#include "ServerContext.h"

namespace quintavel::devserver {

// Answer records of tests and quizzes, finished quizzes and quiz-from-test records.
// Each save is stamped with the moment the server stored it.
class AnswerRecordEndpoints {
public:
    static void registerOn(EndpointRouter &router, ServerContext &context);
};

} // namespace quintavel::devserver
