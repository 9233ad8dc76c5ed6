/*
 * Sends JSON POST requests as coroutines and reports the outcome, good or bad, as an HttpResponse.
 * post() forms the body through RequestBuilder and goes on to postBody(); postBody() and
 * postOnce() both end in sendJsonPost and differ only in how the body is handed to Qt. There the
 * address is checked, the reply is awaited under a silence timer, and the first fault found goes
 * to fail(), which also logs it. The network manager, the silence limit and ServerContact are
 * shared by the whole process.
 */
#include "services/http/HttpJsonClient.h"

#include "services/http/RequestBuilder.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopedPointer>
#include <QSslConfiguration>
#include <QTimer>
#include <cstring>

namespace quintavel::services {

namespace {

std::chrono::milliseconds g_silenceLimit{30000};

// The QPointer turns null when the application object deletes its child, so a later application
// object gets a new manager, not a dangling pointer. Qt allows its use only from the thread it
// belongs to.
QNetworkAccessManager *manager()
{
    static QPointer<QNetworkAccessManager> shared;
    if (!shared)
        shared = new QNetworkAccessManager(QCoreApplication::instance());
    return shared;
}

// Parameters and letter case are dropped first: "Application/JSON; charset=utf-8" passes as
// "application/json", "application/problem+json" passes by its ending, and a missing header gives
// an empty text and false.
bool isJsonContentType(const QString &contentType)
{
    const QString mime = contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    return mime == QLatin1String("application/json") || mime.endsWith(QLatin1String("+json"));
}

// User info and query are left out because this text goes to the log.
QString describeStatus(int status, const QString &reason, const QUrl &url)
{
    QString text = QStringLiteral("bad response: status %1").arg(status);
    if (!reason.isEmpty())
        text += QLatin1Char(' ') + reason;
    return text + QStringLiteral(" from ") + url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
}

// A request body that can be read once only. Qt's HTTP layer sends a request again by
// itself when the connection closes before any reply; for that it rewinds the body, which
// this one refuses, so the request fails (ContentReSendError) instead of arriving twice.
class OneShotBody : public QIODevice {
public:
    OneShotBody(QByteArray data, QObject *parent) : QIODevice(parent), m_data(std::move(data))
    {
        QIODevice::open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    // Bytes that QIODevice already holds in its own read buffer count too, here and in atEnd();
    // m_read alone would report the end while some are still unread.
    qint64 bytesAvailable() const override { return m_data.size() - m_read + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return m_read >= m_data.size() && QIODevice::bytesAvailable() == 0; }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        const qint64 count = qMin(max, qint64(m_data.size()) - m_read);
        // -1 tells QIODevice that no more data will come, while 0 would mean only that there is
        // none for now.
        if (count <= 0)
            return m_read >= m_data.size() ? -1 : 0;
        std::memcpy(out, m_data.constData() + m_read, size_t(count));
        m_read += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_read = 0;
};

QCoro::Task<HttpResponse> sendJsonPost(Endpoint endpoint, QUrl url, QByteArray body, bool once);

} // namespace

ServerContact &ServerContact::instance()
{
    static QPointer<ServerContact> contact;
    if (!contact)
        contact = new ServerContact(QCoreApplication::instance());
    return *contact;
}

std::chrono::milliseconds HttpJsonClient::silenceLimit() { return g_silenceLimit; }

void HttpJsonClient::setSilenceLimit(std::chrono::milliseconds limit) { g_silenceLimit = limit; }

// An exception while forming the body, such as RequestError for an unknown key, becomes a failed
// response before anything is sent.
QCoro::Task<HttpResponse> HttpJsonClient::post(Endpoint endpoint, core::Json arguments, QString pathSuffix)
{
    std::optional<core::Json> body;
    QString problem;
    try {
        body = co_await RequestBuilder::envelope(endpoint, std::move(arguments));
    } catch (const std::exception &error) {
        problem = QString::fromUtf8(error.what());
    }
    if (!body) {
        HttpResponse response(endpoint);
        response.fail(QStringLiteral("request not formed: ") + problem);
        co_return response;
    }
    co_return co_await postBody(endpoint, Endpoints::url(endpoint, pathSuffix), wireText(*body));
}

QByteArray HttpJsonClient::wireText(const core::Json &body)
{
    // Without the replace handler dump() throws on invalid UTF-8, and post() calls this outside
    // its try block.
    const std::string text = body.dump(-1, ' ', false, core::Json::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

QCoro::Task<HttpResponse> HttpJsonClient::postBody(Endpoint endpoint, QUrl url, QByteArray body)
{
    return sendJsonPost(endpoint, std::move(url), std::move(body), false);
}

QCoro::Task<HttpResponse> HttpJsonClient::postOnce(Endpoint endpoint, QUrl url, QByteArray body)
{
    return sendJsonPost(endpoint, std::move(url), std::move(body), true);
}

namespace {

QCoro::Task<HttpResponse> sendJsonPost(Endpoint endpoint, QUrl url, QByteArray body, bool once)
{
    HttpResponse response(endpoint);
    // A relative address is still a valid QUrl, so the host is tested as well.
    if (!url.isValid() || url.host().isEmpty()) {
        response.fail(QStringLiteral("no server address for ") + url.toString());
        co_return response;
    }

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (url.scheme() == QLatin1String("https")) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        request.setSslConfiguration(tls);
    }

    QNetworkReply *posted = nullptr;
    if (once) {
        // Read straight from the device, unbuffered, so the body cannot be sent twice.
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto *device = new OneShotBody(body, nullptr);
        posted = manager()->post(request, device);
        // Qt reads the device while it sends, so the device must live as long as the reply, which
        // now owns and deletes it.
        device->setParent(posted);
    } else {
        posted = manager()->post(request, body);
    }
    // Deletion waits for the event loop, because the coroutine may resume inside the reply's own
    // finished signal, where Qt forbids a direct delete.
    const QScopedPointer<QNetworkReply, QScopedPointerDeleteLater> reply(posted);
    QNetworkReply *raw = reply.get();

    // The silence rule: every sign of life from the peer restarts the limit.
    QTimer silence;
    silence.setSingleShot(true);
    silence.setInterval(g_silenceLimit);
    bool fellSilent = false;
    // abort() finishes the reply and so wakes the wait below; the flag tells this case from other
    // errors.
    QObject::connect(&silence, &QTimer::timeout, raw, [&fellSilent, raw] {
        fellSilent = true;
        raw->abort();
    });
    const auto restart = qOverload<>(&QTimer::start);
    QObject::connect(raw, &QNetworkReply::uploadProgress, &silence, restart);
    QObject::connect(raw, &QNetworkReply::downloadProgress, &silence, restart);
    QObject::connect(raw, &QNetworkReply::metaDataChanged, &silence, restart);
    silence.start();

    // The total time has no limit: a slow reply may take minutes if no single gap reaches the
    // silence limit.
    if (!raw->isFinished())
        co_await qCoro(raw).waitForFinished(std::chrono::milliseconds(-1));
    silence.stop();

    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    response.statusCode = status.isValid() ? status.toInt() : 0;
    // Tested first, because abort() also leaves an error on the reply that would be logged as a
    // failed connection. 30000 ms reads as 30 seconds, 500 ms as 0.5.
    if (fellSilent) {
        response.fail(QStringLiteral("no data received for %1 seconds from %2")
                          .arg(double(g_silenceLimit.count()) / 1000.0)
                          .arg(url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
        co_return response;
    }
    // Comes before the error test because Qt also sets an error for a status such as 404, and the
    // status says more. When no status arrived, the error test below decides.
    if (status.isValid() && (response.statusCode < 200 || response.statusCode > 299)) {
        response.fail(describeStatus(response.statusCode,
                                     raw->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(), url));
        co_return response;
    }
    if (raw->error() != QNetworkReply::NoError) {
        response.fail(QStringLiteral("connection failed: ") + raw->errorString());
        co_return response;
    }
    response.body = raw->readAll();
    response.jsonLabelled = isJsonContentType(raw->header(QNetworkRequest::ContentTypeHeader).toString());
    // Announced before the body's form is checked, so a 2xx reply that json() later refuses still
    // counts as contact.
    emit ServerContact::instance().reached();
    co_return response;
}

} // namespace

} // namespace quintavel::services
