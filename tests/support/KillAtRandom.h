#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <optional>

namespace quintavel::testing {

// Starts `program` and kills it with SIGKILL at a random moment: mostly once it has said
// `ready` (while it works), now and then during its start. All it printed, or none (a
// failure added) when it did not start or ended before the kill.
std::optional<QByteArray> killAtRandom(const QString &program, const QStringList &arguments, const QByteArray &ready,
                                       QRandomGenerator &random);

} // namespace quintavel::testing
