#pragma once

#include "core/TestCache.h"

#include <QString>
#include <optional>

namespace quintavel::core {

// The in-progress snapshot from the text stored under `testCache`: no record when the
// text is not JSON or TestCache::fromJson refuses it; `error` then says why.
std::optional<TestCache> readStoredTestCache(const QString &text, QString *error = nullptr);

} // namespace quintavel::core
