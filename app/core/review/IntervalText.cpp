/*
 * Turns a time span in milliseconds into one rounded Thai phrase, trying minutes, hours, days,
 * months and then years until the value fits the unit.
 */
#include "core/review/IntervalText.h"

#include <cmath>

namespace quintavel::core::review {

namespace {

// One decimal, dropped when it is zero.
QString oneDecimal(double value)
{
    const double rounded = std::round(value * 10.0) / 10.0;
    return rounded == std::floor(rounded) ? QString::number(qint64(rounded)) : QString::number(rounded, 'f', 1);
}

} // namespace

QString intervalText(qint64 ms)
{
    const double minutes = double(qMax<qint64>(0, ms)) / 60000.0;
    // The limit sits where rounding would reach 60: 59.4 gives 59 minutes, while 59.5 falls
    // through and reads as 1 hour.
    if (minutes < 59.5)
        return QStringLiteral("%1 นาที").arg(qMax<qint64>(1, qint64(std::lround(minutes))));
    const double hours = minutes / 60.0;
    if (hours < 23.5)
        return QStringLiteral("%1 ชั่วโมง").arg(std::lround(hours));
    const double days = hours / 24.0;
    if (days < 30.5)
        return QStringLiteral("%1 วัน").arg(std::lround(days));
    if (days < 365)
        return QStringLiteral("%1 เดือน").arg(oneDecimal(days / 30.4375));
    return QStringLiteral("%1 ปี").arg(oneDecimal(days / 365.25));
}

} // namespace quintavel::core::review
