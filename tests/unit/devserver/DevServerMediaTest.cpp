// Static media: content types, byte ranges for seeking players, nothing outside the folder.
#include "ServerClient.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quintavel::testing {
namespace {

class DevServerMediaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(media.isValid() && outside.isValid());
        QDir(media.path()).mkpath(QStringLiteral("listening/LT1"));
        // The pattern repeats every 251 bytes, not at a round size, so a range cut at the wrong
        // offset gives different content. Byte 990, for example, holds 990 - 3 * 251 = 237, while
        // byte 0 holds 0.
        for (int i = 0; i < 1000; ++i)
            bytes.append(static_cast<char>(i % 251));
        write(media.filePath(QStringLiteral("listening/LT1/full.ogg")), bytes);
        write(media.filePath(QStringLiteral("cover one.png")), "png");
        write(media.filePath(QStringLiteral("lesson.mp4")), "mp4");
        write(outside.filePath(QStringLiteral("secret.txt")), "secret");
        // The link sits inside the media folder but leads out of it, so a request can leave the
        // folder without any ".." in its path.
        QFile::link(outside.path(), media.filePath(QStringLiteral("escape")));
        DevServerProcess::Options options;
        options.mediaDir = media.path();
        ASSERT_TRUE(server.start(options)) << server.errorString().toStdString();
    }

    // Must return void, because ASSERT_TRUE returns from the function it stands in. The file is
    // closed when it goes out of scope, so the content is on disk before the server starts.
    static void write(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir media;
    QTemporaryDir outside;
    // Both the content of full.ogg and the expected value that whole and partial answers are
    // compared with.
    QByteArray bytes;
    DevServerProcess server;
    ServerClient client{server};
};

TEST_F(DevServerMediaTest, FilesCarryTheirContentType)
{
    const std::pair<const char *, const char *> cases[] = {
        {"/media/listening/LT1/full.ogg", "audio/ogg"},
        {"/media/cover%20one.png", "image/png"},
        {"/media/lesson.mp4", "video/mp4"},
    };
    for (const auto &[path, type] : cases) {
        // The table holds encoded paths and the client is given decoded ones, so "cover%20one.png"
        // is passed on as "cover one.png", the name of the file on disk.
        const ServerAnswer answer = client.get(QUrl::fromPercentEncoding(path));
        EXPECT_EQ(answer.status, 200) << path;
        EXPECT_EQ(answer.header("Content-Type"), type) << path;
        EXPECT_EQ(answer.header("Accept-Ranges"), "bytes") << path;
    }
    const ServerAnswer whole = client.get(QStringLiteral("/media/listening/LT1/full.ogg"));
    EXPECT_EQ(whole.body, bytes);
    const ServerAnswer head = client.get(QStringLiteral("/media/listening/LT1/full.ogg"), {}, "HEAD");
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.error, QNetworkReply::NoError);
    // HEAD must report the length a GET would have, here 1000, while sending no body.
    EXPECT_EQ(head.header("Content-Length"), "1000");
    EXPECT_TRUE(head.body.isEmpty());
}

TEST_F(DevServerMediaTest, RangesServeTheAskedBytes)
{
    // Both first and last are inclusive offsets into bytes. In the 416 row they are placeholders,
    // since the body is not compared there.
    struct Case {
        const char *range;
        int status;
        qint64 first;
        qint64 last;
        const char *contentRange;
    };
    // A suffix range counts from the end: -10 gives 1000 - 10 = 990 up to 999. An end past the
    // file is cut to 999, but a start of 1000 is already past the last byte and gives 416. A
    // reversed range, a list of ranges and an unknown unit are ignored, so the whole file comes
    // back with 200 and no Content-Range.
    const Case cases[] = {
        {"bytes=0-99", 206, 0, 99, "bytes 0-99/1000"},
        {"bytes=900-", 206, 900, 999, "bytes 900-999/1000"},
        {"bytes=-10", 206, 990, 999, "bytes 990-999/1000"},
        {"bytes=990-5000", 206, 990, 999, "bytes 990-999/1000"},
        {"bytes=1000-", 416, 0, -1, "bytes */1000"},
        {"bytes=5-1", 200, 0, 999, ""},
        {"bytes=0-1,5-6", 200, 0, 999, ""},
        {"items=0-1", 200, 0, 999, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.range);
        const ServerAnswer answer = client.get(QStringLiteral("/media/listening/LT1/full.ogg"), c.range);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.header("Content-Range"), c.contentRange);
        if (c.status != 416) {
            // Both ends count, hence the + 1: bytes 0 to 99 are 99 - 0 + 1 = 100 bytes.
            EXPECT_EQ(answer.body, bytes.mid(c.first, c.last - c.first + 1));
        }
    }
}

TEST_F(DevServerMediaTest, NothingOutsideTheFolderIsServed)
{
    // Plain and encoded parent steps, the link out of the folder, directories and a missing file
    // all get the same 404, so the answer does not tell which of these it was.
    for (const char *path : {"/media/../settings.json", "/media/%2e%2e/settings.json", "/media/escape/secret.txt",
                             "/media/", "/media/listening", "/media/missing.ogg"}) {
        const ServerAnswer answer = client.get(QString::fromLatin1(path));
        EXPECT_EQ(answer.status, 404) << path;
        EXPECT_FALSE(answer.body.contains("secret")) << path;
    }
    // The file exists, so the refusal is about the method: 405 and not 404.
    EXPECT_EQ(client.postRaw(QStringLiteral("/media/lesson.mp4"), "{}").status, 405);
}

} // namespace
} // namespace quintavel::testing
