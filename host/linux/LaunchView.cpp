/*
 * Paints the launch look as one flat colour. The constructor reads it once from launch.json in the
 * assets folder, with the palette's window colour as fallback, and each paint fills the exposed
 * area with the stored value.
 */
#include "LaunchView.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPaintEvent>
#include <QPainter>

namespace quintavel::host {

LaunchView::LaunchView(const QString &assetsPath, QWidget *parent)
    : QWidget(parent),
      m_background(backgroundFrom(QDir(assetsPath).filePath(QStringLiteral("launch.json")),
                                  palette().color(QPalette::Window)))
{
    setObjectName(QStringLiteral("launchView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor LaunchView::backgroundFrom(const QString &path, const QColor &fallback)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    // Broken JSON, a missing key or a value that is not text gives an empty string here, hence an
    // invalid colour and the fallback.
    const QJsonValue value = QJsonDocument::fromJson(file.read(4096)).object().value(QStringLiteral("background"));
    const QColor colour = QColor::fromString(value.toString());
    // Opaque only: the view paints the whole window, with nothing behind it to show through.
    return colour.isValid() && colour.alpha() == 255 ? colour : fallback;
}

void LaunchView::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(event->rect(), m_background);
}

} // namespace quintavel::host
