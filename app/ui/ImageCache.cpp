/*
 * Keeps one process-wide QCache of encoded pictures, keyed by the URL's text.
 */
#include "ui/ImageCache.h"

namespace quintavel::ui {

namespace {
constexpr qsizetype kLimitKilobytes = 16 * 1024;
}

ImageCache &ImageCache::instance()
{
    static ImageCache cache;
    return cache;
}

ImageCache::ImageCache() : m_pictures(kLimitKilobytes) {}

std::optional<QByteArray> ImageCache::find(const QUrl &url)
{
    if (const QByteArray *encoded = m_pictures.object(url.toString()))
        return *encoded;
    return std::nullopt;
}

void ImageCache::insert(const QUrl &url, const QByteArray &encoded)
{
    // The cache owns the new array. The cost is at least 1: 500 bytes cost 1, 2560 bytes cost 2.
    m_pictures.insert(url.toString(), new QByteArray(encoded), qMax<qsizetype>(1, encoded.size() / 1024));
}

} // namespace quintavel::ui
