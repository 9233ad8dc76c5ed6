#pragma once

#include <QString>

namespace quintavel::core {

// Reading countdown outcome: not timed, finished in time, time ran out.
enum class UserOnTimeReading { notTimer, yes, no };

// The form answer records carry, e.g. "UserOnTimeReading.yes".
inline QString toRecordText(UserOnTimeReading value)
{
    switch (value) {
    case UserOnTimeReading::yes:
        return QStringLiteral("UserOnTimeReading.yes");
    case UserOnTimeReading::no:
        return QStringLiteral("UserOnTimeReading.no");
    case UserOnTimeReading::notTimer:
        break;
    }
    return QStringLiteral("UserOnTimeReading.notTimer");
}

} // namespace quintavel::core
