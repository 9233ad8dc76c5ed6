/*
 * Splits a count of microseconds by integer division, so no rounding enters the text:
 * 3,725,000,042 becomes 1:02:05.000042. Hours are neither padded nor capped.
 */
#include "core/AudioPositionText.h"

namespace quintavel::core {

QString audioPositionText(Duration duration)
{
    const qint64 total = qMax<qint64>(0, duration.count());
    const qint64 hours = total / 3'600'000'000LL;
    const qint64 minutes = total / 60'000'000LL % 60;
    const qint64 seconds = total / 1'000'000LL % 60;
    const qint64 micros = total % 1'000'000LL;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(micros, 6, 10, QLatin1Char('0'));
}

} // namespace quintavel::core
