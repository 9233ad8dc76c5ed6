#pragma once

namespace quintavel::api { struct AppHost; }

namespace quintavel::entry {

// Prepares the window, registers the state holders and runs the root inside the
// host's view. Returns 0 when start-up has begun; the remaining steps run on the
// event loop, each waiting for the one before.
int startUp(const api::AppHost &host);

} // namespace quintavel::entry
