#pragma once

// Pictures already downloaded in this run, by address, so paging back and forth through
// questions does not fetch a picture twice. Least recently used pictures go first once
// the size limit is reached.

#include <QCache>
#include <QPixmap>
#include <QString>
#include <QUrl>
#include <optional>

namespace quintavel::ui {

class ImageCache {
public:
    static ImageCache &instance();

    std::optional<QPixmap> find(const QUrl &url);
    void insert(const QUrl &url, const QPixmap &picture);
    void clear() { m_pictures.clear(); }

private:
    ImageCache();
    QCache<QString, QPixmap> m_pictures; // cost in kilobytes
};

} // namespace quintavel::ui
