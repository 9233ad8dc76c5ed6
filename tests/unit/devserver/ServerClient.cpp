/*
 * Sends blocking HTTP requests to the dev server and decrypts its list replies with the openssl
 * program. The public calls build a body or a method and end in send(), which turns Qt's
 * asynchronous reply into a plain return value by running a local event loop until the reply
 * finishes or the time is up. signIn() and decryptList() then read the answer's JSON. A timeout, a
 * body that is not JSON and a failing openssl run come back as values to test, not as exceptions.
 */
#include "ServerClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTimer>

namespace quintavel::testing {

using json = nlohmann::ordered_json;

json ServerAnswer::json() const
{
    // The false turns parse exceptions off: an empty or malformed body gives a discarded value,
    // for which is_array() and is_object() are false.
    return json::parse(body.constBegin(), body.constEnd(), nullptr, false);
}

QByteArray ServerAnswer::header(const QByteArray &name) const
{
    // The first match wins. A missing header and one with an empty value both come back empty.
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return {};
}

ServerAnswer ServerClient::send(const QByteArray &method, const QString &path, const QByteArray &body, const QByteArray &range,
                                int timeoutMs)
{
    QNetworkAccessManager network;
    QUrl address = m_server.baseUrl();
    address.setPath(path);
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (!range.isEmpty())
        request.setRawHeader("Range", range);
    // HEAD must go as a real HEAD, or the client waits for the announced body.
    QNetworkReply *reply = method == "HEAD" ? network.head(request) : network.sendCustomRequest(request, method, body);
    ServerAnswer answer;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&answer, reply] {
        answer.body += reply->readAll();
        ++answer.pieces;
    });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // A reply that has already finished would not signal again, and the loop would then run until
    // the timer ends it.
    if (!reply->isFinished())
        loop.exec();
    if (!reply->isFinished()) {
        reply->abort();
        // abort() makes the reply report a cancelled operation, so the timeout is recorded by
        // hand.
        answer.error = QNetworkReply::TimeoutError;
    } else {
        answer.error = reply->error();
    }
    // Takes what no readyRead delivered; these bytes do not count in pieces.
    answer.body += reply->readAll();
    // Without an HTTP response the attribute is invalid and the status becomes 0.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.headers = reply->rawHeaderPairs();
    delete reply;
    return answer;
}

ServerAnswer ServerClient::post(const QString &path, const json &request, int timeoutMs)
{
    return postRaw(path, QByteArray::fromStdString(json{{"request", request}}.dump()), timeoutMs);
}

ServerAnswer ServerClient::postRaw(const QString &path, const QByteArray &body, int timeoutMs)
{
    return send("POST", path, body, {}, timeoutMs);
}

ServerAnswer ServerClient::get(const QString &path, const QByteArray &range, const QByteArray &method, int timeoutMs)
{
    return send(method, path, {}, range, timeoutMs);
}

QString ServerClient::signIn(const QString &userId, const QString &name)
{
    const json reply = post(QStringLiteral("/v2/login"), json{{"id", userId.toStdString()}, {"displayName", name.toStdString()}}).json();
    if (!reply.is_array() || reply.empty() || !reply[0].contains("sessionToken"))
        return {};
    return QString::fromStdString(reply[0]["sessionToken"].get<std::string>());
}

QByteArray opensslDecrypt(const QByteArray &key, const QString &ivHex, const QByteArray &base64)
{
    // A 24-byte key is 192 bits; any other length goes to AES-256, which takes 32 bytes.
    const QString cipher = key.size() == 24 ? QStringLiteral("-aes-192-cbc") : QStringLiteral("-aes-256-cbc");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {QStringLiteral("enc"), QStringLiteral("-d"), cipher, QStringLiteral("-K"),
                                              QString::fromLatin1(key.toHex()), QStringLiteral("-iv"), ivHex,
                                              QStringLiteral("-a"), QStringLiteral("-A")});
    openssl.write(base64);
    // End of input lets openssl write the last block and exit instead of waiting for more.
    openssl.closeWriteChannel();
    openssl.waitForFinished(10000);
    if (openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return {};
    return openssl.readAllStandardOutput();
}

json decryptList(const ServerAnswer &answer, const QByteArray &key)
{
    const json reply = answer.json();
    json records = json::array();
    // A reply of the wrong shape gives null, which a caller can tell from the empty array of a
    // list without items.
    if (!reply.is_array() || reply.size() != 1 || !reply[0].is_object())
        return nullptr;
    const QString iv = QString::fromStdString(reply[0].value("user", std::string()));
    for (const json &item : reply[0]["data"]) {
        const QByteArray plain = opensslDecrypt(key, iv, QByteArray::fromStdString(item.get<std::string>()));
        // An item that fails to decrypt becomes a discarded entry, so records keep the positions
        // of the reply.
        records.push_back(json::parse(plain.constBegin(), plain.constEnd(), nullptr, false));
    }
    return records;
}

} // namespace quintavel::testing
