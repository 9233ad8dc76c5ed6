#pragma once

#include "EndpointRouter.h"
#include "ServerContext.h"

namespace quintavel::devserver {

// Encrypted test and quiz content: test titles, Listening and Reading tests, quiz titles,
// quizzes and the full question behind a favourite.
class TestContentEndpoints {
public:
    static void registerOn(EndpointRouter &router, ServerContext &context);
};

} // namespace quintavel::devserver
