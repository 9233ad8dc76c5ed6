/*
 * Writes a line to standard output as UTF-8, flushes it, then passes it to the listeners on the
 * calling thread.
 */
#include "core/DebugLog.h"

#include <QMap>
#include <cstdio>

namespace quintavel::core {

namespace {
QMap<int, DebugLog::Listener> &listeners()
{
    static QMap<int, DebugLog::Listener> map;
    return map;
}
// Raised before each use and never lowered, so handles get distinct ids and the map runs in order
// of registration.
int nextId = 0;
} // namespace

void DebugLog::write(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    const auto current = listeners(); // a listener may stop listening while called
    for (const auto &listener : current)
        listener(line);
}

DebugLog::Listen::Listen(Listener listener) : m_id(++nextId)
{
    listeners().insert(m_id, std::move(listener));
}

DebugLog::Listen::~Listen()
{
    listeners().remove(m_id);
}

} // namespace quintavel::core
