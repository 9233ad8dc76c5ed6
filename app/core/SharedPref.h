#pragma once

#include "core/TestCache.h"

#include <QCoro/QCoroTask>
#include <optional>

namespace quintavel::core {

// The in-progress test snapshot in the preferences store (key `testCache`).
class SharedPref {
public:
    // Writes the record as JSON text, keys in their fixed order, replacing any earlier
    // snapshot in the same atomic write of the store.
    static QCoro::Task<void> save(TestCache cache);
    // No value when nothing is stored. A stored text that is not JSON, or whose values
    // have the wrong types, also reads as no snapshot, with one log line: the learner
    // then starts the test afresh instead of being stuck.
    static QCoro::Task<std::optional<TestCache>> read();
    static QCoro::Task<void> remove();
};

} // namespace quintavel::core
