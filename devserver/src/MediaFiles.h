#pragma once

#include "HttpReply.h"

#include <QString>

namespace quintavel::devserver {

// Static audio, pictures, videos and documents under one folder, with the content type
// of each file and single byte ranges, so players can seek.
class MediaFiles {
public:
    explicit MediaFiles(QString root);

    // `relativePath` is the decoded path below the media address; `range` the Range header.
    HttpReply serve(const QString &relativePath, const QByteArray &range) const;

    static QByteArray contentType(const QString &fileName);

private:
    QString m_root;
};

} // namespace quintavel::devserver
