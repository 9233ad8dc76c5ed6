#pragma once

// Pictures already downloaded in this run, by address, so paging back and forth through
// questions does not fetch a picture twice. They are kept as the bytes that came (a
// compressed picture is a small part of its decoded size); least recently used pictures
// go first once the size limit is reached.

#include <QByteArray>
#include <QCache>
#include <QString>
#include <QUrl>
#include <optional>

namespace quintavel::ui {

class ImageCache {
public:
    static ImageCache &instance();

    std::optional<QByteArray> find(const QUrl &url);
    void insert(const QUrl &url, const QByteArray &encoded);
    void clear() { m_pictures.clear(); }

private:
    ImageCache();
    QCache<QString, QByteArray> m_pictures; // cost in kilobytes
};

} // namespace quintavel::ui
