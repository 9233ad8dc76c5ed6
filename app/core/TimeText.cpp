/*
 * Converts between clock text and microsecond durations. parseDuration splits at the colons and
 * counts pieces from the right, so a lone piece is seconds; each refusal goes through one helper
 * that names the offending text. timeDurationToString drops the fraction of a second, so text does
 * not survive a round trip exactly.
 */
#include "core/TimeText.h"

#include "core/NumberText.h"

#include <QStringList>
#include <cmath>

namespace quintavel::core {

namespace {

QString twoDigits(qint64 value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

} // namespace

// "0:01:02.5" gives 60,000,000 + 2,500,000 = 62,500,000 microseconds. Minutes and seconds are not
// held below 60, so "90:00" is an hour and a half.
std::optional<Duration> parseDuration(const QString &text, QString *error)
{
    const QStringList pieces = text.split(QLatin1Char(':'));
    const qsizetype count = pieces.size();
    auto fail = [&](const QString &piece) -> std::optional<Duration> {
        if (error)
            *error = QStringLiteral("invalid number \"%1\" in \"%2\"").arg(piece, text);
        return std::nullopt;
    };

    qint64 hours = 0;
    if (count >= 3) {
        const auto value = wholeNumber(pieces[count - 3]);
        if (!value)
            return fail(pieces[count - 3]);
        hours = *value;
    }
    qint64 minutes = 0;
    if (count >= 2) {
        const auto value = wholeNumber(pieces[count - 2]);
        if (!value)
            return fail(pieces[count - 2]);
        minutes = *value;
    }
    bool ok = false;
    const double seconds = pieces[count - 1].trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(seconds))
        return fail(pieces[count - 1]);
    // A position far beyond any recording is not a time: refuse it rather than let the
    // microsecond count wrap around.
    constexpr double secondsLimit = 9.0e12;
    // Just under 9.0e12 seconds is about 9.0e18 microseconds, which still fits the 64-bit maximum
    // of about 9.22e18.
    if (std::fabs(seconds) >= secondsLimit)
        return fail(pieces[count - 1]);
    const auto micros = static_cast<qint64>(std::llround(seconds * 1'000'000.0));
    qint64 hourMicros = 0;
    qint64 minuteMicros = 0;
    qint64 total = 0;
    if (__builtin_mul_overflow(hours, 3'600'000'000LL, &hourMicros))
        return fail(pieces[count - 3]);
    if (__builtin_mul_overflow(minutes, 60'000'000LL, &minuteMicros))
        return fail(pieces[count - 2]);
    // Terms that fit singly can still overflow when added; no single piece is to blame then, so
    // the whole text is reported.
    if (__builtin_add_overflow(hourMicros, minuteMicros, &total) || __builtin_add_overflow(total, micros, &total))
        return fail(text);
    return Duration(total);
}

QString timeDurationToString(Duration duration)
{
    // 3,725,000,000 microseconds: 1 hour, 62 - 60 = 2 minutes, 3725 - 60 * 62 = 5 seconds, so
    // "01:02:05".
    const qint64 total = duration.count();
    const qint64 hours = total / 3'600'000'000LL;
    const qint64 minutes = total / 60'000'000LL - 60 * hours;
    const qint64 seconds = total / 1'000'000LL - 60 * (total / 60'000'000LL);
    return twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':') + twoDigits(seconds);
}

} // namespace quintavel::core
