/*
 * Serves files from one folder, whole or as a single byte range. serve() checks the path as text,
 * then the resolved file on disk, and only then opens it and lets parseRange() decide between a
 * 200, a 206 and a 416. Refused paths and files that cannot be opened get the same 404.
 */
#include "MediaFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace quintavel::devserver {

namespace {

// Both ends are inclusive, as in the Content-Range header.
struct ByteRange {
    qint64 first;
    qint64 last;
};

// One range of "bytes=a-b", "bytes=a-" or "bytes=-n". Nothing for a header this server does
// not honour (several ranges, another unit, bad syntax): the whole file is sent then.
// `unsatisfiable` is set when the range lies beyond the file.
std::optional<ByteRange> parseRange(const QByteArray &header, qint64 size, bool *unsatisfiable)
{
    *unsatisfiable = false;
    if (!header.startsWith("bytes=") || header.contains(','))
        return std::nullopt;
    const QByteArray spec = header.mid(6).trimmed();
    const qsizetype dash = spec.indexOf('-');
    if (dash < 0)
        return std::nullopt;
    const QByteArray from = spec.left(dash);
    const QByteArray to = spec.mid(dash + 1);
    bool fromOk = false;
    bool toOk = false;
    const qint64 start = from.toLongLong(&fromOk);
    const qint64 end = to.toLongLong(&toOk);
    // With no start, the number counts bytes from the end. For a file of 2000 bytes "bytes=-500"
    // gives 1500 to 1999, and "bytes=-5000" is cut to the whole file, 0 to 1999.
    if (from.isEmpty()) {
        if (!toOk || end <= 0)
            return std::nullopt;
        // An empty file has no last byte to give.
        if (size == 0) {
            *unsatisfiable = true;
            return std::nullopt;
        }
        return ByteRange{std::max<qint64>(0, size - end), size - 1};
    }
    // An end before the start is bad syntax, not a range beyond the file, so the header is
    // ignored.
    if (!fromOk || start < 0 || (!to.isEmpty() && (!toOk || end < start)))
        return std::nullopt;
    // For an empty file this refuses "bytes=0-" as well.
    if (start >= size) {
        *unsatisfiable = true;
        return std::nullopt;
    }
    // An open or too large end stops at the last byte: with 2000 bytes, "bytes=1900-" and
    // "bytes=1900-5000" both give 1900 to 1999.
    return ByteRange{start, to.isEmpty() ? size - 1 : std::min(end, size - 1)};
}

} // namespace

MediaFiles::MediaFiles(QString root) : m_root(std::move(root)) {}

QByteArray MediaFiles::contentType(const QString &fileName)
{
    static const std::pair<const char *, const char *> types[] = {
        {"ogg", "audio/ogg"},        {"oga", "audio/ogg"},        {"mp3", "audio/mpeg"},
        {"wav", "audio/wav"},        {"m4a", "audio/mp4"},        {"png", "image/png"},
        {"jpg", "image/jpeg"},       {"jpeg", "image/jpeg"},      {"gif", "image/gif"},
        {"svg", "image/svg+xml"},    {"webp", "image/webp"},      {"mp4", "video/mp4"},
        {"webm", "video/webm"},      {"mkv", "video/x-matroska"}, {"pdf", "application/pdf"},
        {"html", "text/html; charset=utf-8"}, {"txt", "text/plain; charset=utf-8"}, {"json", "application/json"},
    };
    // Only the last suffix counts, in lower case, so "a.b.MP3" is audio/mpeg.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const auto &[extension, type] : types) {
        if (suffix == QLatin1String(extension))
            return type;
    }
    return "application/octet-stream";
}

HttpReply MediaFiles::serve(const QString &relativePath, const QByteArray &range) const
{
    const HttpReply missing = HttpReply::error(404, QStringLiteral("no such media file"));
    if (m_root.isEmpty() || relativePath.isEmpty() || relativePath.contains(QLatin1Char('\\')))
        return missing;
    // A leading, trailing or doubled slash yields an empty segment and is refused like "..".
    for (const QString &segment : relativePath.split(QLatin1Char('/'))) {
        if (segment.isEmpty() || segment == QLatin1String("..") || segment == QLatin1String("."))
            return missing;
    }
    // The resolved file must still lie inside the media folder (no way out through links).
    const QString root = QFileInfo(m_root).canonicalFilePath();
    const QFileInfo info(QDir(m_root).filePath(relativePath));
    const QString path = info.canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist. The slash added to the root
    // matters: without it a sibling folder "media2" would pass as lying inside "media".
    if (root.isEmpty() || path.isEmpty() || !path.startsWith(root + QLatin1Char('/')) || !info.isFile())
        return missing;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return missing;
    const qint64 size = file.size();
    HttpReply reply;
    reply.contentType = contentType(path);
    reply.headers.append(qMakePair(QByteArray("Accept-Ranges"), QByteArray("bytes")));
    bool unsatisfiable = false;
    const auto byteRange = parseRange(range, size, &unsatisfiable);
    if (unsatisfiable) {
        // Assigning a new reply drops the media type and Accept-Ranges set above, so the 416
        // carries the JSON error's type.
        reply = HttpReply::error(416, QStringLiteral("the range lies beyond the file"));
        reply.headers.append(qMakePair(QByteArray("Content-Range"), "bytes */" + QByteArray::number(size)));
        return reply;
    }
    if (byteRange) {
        file.seek(byteRange->first);
        reply.status = 206;
        // Since both ends are inclusive, 1500 to 1999 is 500 bytes, hence the +1.
        reply.body = file.read(byteRange->last - byteRange->first + 1);
        reply.headers.append(qMakePair(QByteArray("Content-Range"),
                                       "bytes " + QByteArray::number(byteRange->first) + '-'
                                           + QByteArray::number(byteRange->last) + '/' + QByteArray::number(size)));
    } else {
        reply.body = file.readAll();
    }
    return reply;
}

} // namespace quintavel::devserver
