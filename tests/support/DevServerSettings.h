#pragma once

#include "DevServerProcess.h"

#include <gtest/gtest.h>

namespace quintavel::testing {

// Starts `server` and loads the settings file it wrote, as the app would: the set-up of a
// suite against the real dev server. The failure says why.
::testing::AssertionResult startDevServerAndUseItsSettings(DevServerProcess &server);

} // namespace quintavel::testing
