#pragma once

#include "DevServerProcess.h"

#include <QString>
#include <gtest/gtest.h>

namespace quintavel::testing {

// The app against the real dev server, for tests that cross the network:
//
//     ASSERT_TRUE(DevServerFixture::start(server));   // the app's services now talk to it
//     ASSERT_TRUE(DevServerFixture::signIn("demo-learner-01", "Somchai"));
class DevServerFixture {
public:
    // Starts `server` and makes the settings it wrote the app's current ones.
    static ::testing::AssertionResult start(DevServerProcess &server,
                                            const DevServerProcess::Options &options = {});

    // Signs a learner in as the sign-in page leaves them: their id, name and (when given)
    // picture in the preferences, and a session opened for them on the server.
    static ::testing::AssertionResult signIn(const QString &userId, const QString &userName,
                                             const QString &userImage = {});
};

} // namespace quintavel::testing
