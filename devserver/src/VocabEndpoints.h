#pragma once

#include "EndpointRouter.h"
#include "ServerContext.h"

namespace quintavel::devserver {

// The web site's vocabulary: meanings, the learner's saved words, catalogues and word lists.
class VocabEndpoints {
public:
    static void registerOn(EndpointRouter &router, ServerContext &context);
};

} // namespace quintavel::devserver
