#pragma once

#include "EndpointRouter.h"
#include "ServerContext.h"

namespace quintavel::devserver {

// Favourite questions: save, ask, delete (each answered with a JSON text) and the groups of a part.
class FavouriteEndpoints {
public:
    static void registerOn(EndpointRouter &router, ServerContext &context);
};

} // namespace quintavel::devserver
