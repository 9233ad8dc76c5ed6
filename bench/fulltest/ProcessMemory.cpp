#include "ProcessMemory.h"

#include <QFile>

namespace quintavel::bench {

namespace {

qint64 statusField(QByteArrayView field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Read whole: the file has no size, so it is not read line by line from a buffer.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field) && line.size() > field.size() && line.at(field.size()) == ':')
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

} // namespace

qint64 ProcessMemory::residentKib() { return statusField("VmRSS"); }
qint64 ProcessMemory::peakResidentKib() { return statusField("VmHWM"); }

} // namespace quintavel::bench
