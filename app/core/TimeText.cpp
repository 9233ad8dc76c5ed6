#include "core/TimeText.h"

#include <QStringList>
#include <cmath>

namespace quintavel::core {

namespace {

std::optional<qint64> wholeNumber(const QString &piece)
{
    bool ok = false;
    const qint64 value = piece.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QString twoDigits(qint64 value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

} // namespace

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
    const auto micros = static_cast<qint64>(std::llround(seconds * 1'000'000.0));
    return Duration(hours * 3'600'000'000LL + minutes * 60'000'000LL + micros);
}

QString timeDurationToString(Duration duration)
{
    const qint64 total = duration.count();
    const qint64 hours = total / 3'600'000'000LL;
    const qint64 minutes = total / 60'000'000LL - 60 * hours;
    const qint64 seconds = total / 1'000'000LL - 60 * (total / 60'000'000LL);
    return twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':') + twoDigits(seconds);
}

} // namespace quintavel::core
