#pragma once

#include "EndpointRouter.h"
#include "ServerContext.h"

namespace quintavel::devserver {

// Sign-in: "/v2/login" issues a session token; "/v2/admin/get-user-custom" checks one.
class SessionEndpoints {
public:
    static void registerOn(EndpointRouter &router, ServerContext &context);
};

} // namespace quintavel::devserver
