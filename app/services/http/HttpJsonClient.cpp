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

namespace quintavel::services {

namespace {

std::chrono::milliseconds g_silenceLimit{30000};

QNetworkAccessManager *manager()
{
    static QPointer<QNetworkAccessManager> shared;
    if (!shared)
        shared = new QNetworkAccessManager(QCoreApplication::instance());
    return shared;
}

bool isJsonContentType(const QString &contentType)
{
    const QString mime = contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    return mime == QLatin1String("application/json") || mime.endsWith(QLatin1String("+json"));
}

QString describeStatus(int status, const QString &reason, const QUrl &url)
{
    QString text = QStringLiteral("bad response: status %1").arg(status);
    if (!reason.isEmpty())
        text += QLatin1Char(' ') + reason;
    return text + QStringLiteral(" from ") + url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
}

} // namespace

std::chrono::milliseconds HttpJsonClient::silenceLimit() { return g_silenceLimit; }

void HttpJsonClient::setSilenceLimit(std::chrono::milliseconds limit) { g_silenceLimit = limit; }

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
    const std::string text = body->dump(-1, ' ', false, core::Json::error_handler_t::replace);
    co_return co_await postBody(endpoint, Endpoints::url(endpoint, pathSuffix),
                                QByteArray(text.data(), qsizetype(text.size())));
}

QCoro::Task<HttpResponse> HttpJsonClient::postBody(Endpoint endpoint, QUrl url, QByteArray body)
{
    HttpResponse response(endpoint);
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

    const QScopedPointer<QNetworkReply, QScopedPointerDeleteLater> reply(manager()->post(request, body));
    QNetworkReply *raw = reply.get();

    // The silence rule: every sign of life from the peer restarts the limit.
    QTimer silence;
    silence.setSingleShot(true);
    silence.setInterval(g_silenceLimit);
    bool fellSilent = false;
    QObject::connect(&silence, &QTimer::timeout, raw, [&fellSilent, raw] {
        fellSilent = true;
        raw->abort();
    });
    const auto restart = qOverload<>(&QTimer::start);
    QObject::connect(raw, &QNetworkReply::uploadProgress, &silence, restart);
    QObject::connect(raw, &QNetworkReply::downloadProgress, &silence, restart);
    QObject::connect(raw, &QNetworkReply::metaDataChanged, &silence, restart);
    silence.start();

    if (!raw->isFinished())
        co_await qCoro(raw).waitForFinished(std::chrono::milliseconds(-1));
    silence.stop();

    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    response.statusCode = status.isValid() ? status.toInt() : 0;
    if (fellSilent) {
        response.fail(QStringLiteral("no data received for %1 seconds from %2")
                          .arg(double(g_silenceLimit.count()) / 1000.0)
                          .arg(url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
        co_return response;
    }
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
    co_return response;
}

} // namespace quintavel::services
