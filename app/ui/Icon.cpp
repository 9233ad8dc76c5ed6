/*
 * Renders named SVG files as tinted pixmaps and gives them out directly, as a QIcon or in a label.
 * Both icon() and IconLabel go through pixmap(), whose one cache serves the whole program and
 * drops nothing. The cache has no lock, so calls belong on the GUI thread, as QPixmap does anyway.
 */
#include "ui/Icon.h"

#include "core/Environment.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace quintavel::ui {

namespace {
QString iconFile(const QString &name)
{
    return core::Environment::assetPath(QStringLiteral("icons/%1.svg").arg(name));
}
} // namespace

bool Icon::exists(const QString &name) { return QFile::exists(iconFile(name)); }

QPixmap Icon::pixmap(const QString &name, const QColor &color, int size, qreal devicePixelRatio)
{
    // icon() passes no ratio and lands here; IconLabel gives its own widget's.
    if (devicePixelRatio <= 0)
        devicePixelRatio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    static QHash<QString, QPixmap> cache;
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(name, color.name(QColor::HexArgb)).arg(size).arg(devicePixelRatio);
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;

    QSvgRenderer renderer(iconFile(name));
    // A failure is not cached, so the file is tried again on the next call.
    if (!renderer.isValid())
        return {};
    const int px = qRound(size * devicePixelRatio);
    QPixmap pm(px, px);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, px, px));
        // The SVGs are single-colour shapes: keep their alpha, paint the colour in.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(pm.rect(), color);
    }
    // Set after painting, so the painter works in device pixels: size 24 at ratio 1.5 fills 36 by
    // 36, then lays out as 24.
    pm.setDevicePixelRatio(devicePixelRatio);
    cache.insert(key, pm);
    return pm;
}

QIcon Icon::icon(const QString &name, const QColor &color, int size)
{
    QIcon icon;
    icon.addPixmap(pixmap(name, color, size));
    return icon;
}

IconLabel::IconLabel(const QString &name, const QColor &color, int size, QWidget *parent)
    : QLabel(parent), m_size(size)
{
    setFixedSize(size, size);
    setAlignment(Qt::AlignCenter);
    setIcon(name, color);
}

void IconLabel::setIcon(const QString &name, const QColor &color)
{
    m_name = name;
    setPixmap(Icon::pixmap(name, color, m_size, devicePixelRatioF()));
}

} // namespace quintavel::ui
