#pragma once

#include "core/TestCache.h"

#include <QCoro/QCoroTask>
#include <optional>

namespace quintavel::core {

// The in-progress test snapshot in the preferences store (key `testCache`).
class SharedPref {
public:
    static QCoro::Task<void> save(TestCache cache);
    // No value when nothing is stored. A stored text that is not a snapshot (not JSON,
    // or values of the wrong types) also reads as none, with one log line: a damaged
    // snapshot must not stop the learner from starting the test afresh.
    static QCoro::Task<std::optional<TestCache>> read();
    static QCoro::Task<void> remove();
};

} // namespace quintavel::core
