#include "FirstFrameStamp.h"
#include "FirstFrame.h"

#include <QSaveFile>
#include <QWidget>
#include <ctime>

namespace quintavel::host {

void stampFirstFrame(QWidget *window)
{
    const QString path = qEnvironmentVariable(kFirstFrameFileVariable);
    if (path.isEmpty())
        return;
    afterFirstFrame(window, [path] {
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const qint64 nanoseconds = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
        QSaveFile file(path); // whole or not at all: the benchmark may read at any moment
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QByteArray::number(nanoseconds) + '\n');
            file.commit();
        }
    });
}

} // namespace quintavel::host
