#include "ui/ImageCache.h"

namespace quintavel::ui {

namespace {
constexpr qsizetype kLimitKilobytes = 128 * 1024;
}

ImageCache &ImageCache::instance()
{
    static ImageCache cache;
    return cache;
}

ImageCache::ImageCache() : m_pictures(kLimitKilobytes) {}

std::optional<QPixmap> ImageCache::find(const QUrl &url)
{
    if (const QPixmap *picture = m_pictures.object(url.toString()))
        return *picture;
    return std::nullopt;
}

void ImageCache::insert(const QUrl &url, const QPixmap &picture)
{
    const qsizetype cost = qMax<qsizetype>(1, qsizetype(picture.width()) * picture.height() * 4 / 1024);
    m_pictures.insert(url.toString(), new QPixmap(picture), cost);
}

} // namespace quintavel::ui
