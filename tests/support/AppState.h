#pragma once

#include "core/PreferencesStore.h"
#include "state/Providers.h"
#include "state/TestAndQuizProvider.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace quintavel::testing {

// The test or quiz state the screens under test read and write.
inline state::TestAndQuizProvider &testState()
{
    return state::Providers::get<state::TestAndQuizProvider>();
}

// A preference as the app stored it, read the way the app reads it.
inline std::optional<QString> storedPreference(const QString &key)
{
    return QCoro::waitFor(core::PreferencesStore::getString(key));
}

} // namespace quintavel::testing
