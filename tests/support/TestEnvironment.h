#pragma once

#include "quintavel/api/ServiceRegistry.h"

#include <QString>

namespace quintavel::testing {

// Points the app at the source tree's assets and an empty service registry that a
// test fills with fakes.
class TestEnvironment {
public:
    static void install();
    static api::ServiceRegistry &services();
    static QString sourcePath(const QString &relative);
};

} // namespace quintavel::testing
