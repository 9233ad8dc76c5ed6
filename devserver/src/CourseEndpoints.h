#pragma once

#include "EndpointRouter.h"
#include "ServerContext.h"

namespace quintavel::devserver {

// The web site's courses and the video record of each lesson.
class CourseEndpoints {
public:
    static void registerOn(EndpointRouter &router, ServerContext &context);
};

} // namespace quintavel::devserver
