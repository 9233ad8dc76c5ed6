#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace quintavel::testing {

// A picture of one colour written as a PNG file into the folder: its path, or an empty
// string when it could not be written.
inline QString savedPicture(const QTemporaryDir &folder, const QString &name, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    const QString file = folder.filePath(name);
    return image.save(file) ? file : QString();
}

} // namespace quintavel::testing
