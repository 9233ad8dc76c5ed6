/*
 * Loads a picture over the network or from the cache and paints it scaled into the widget. load()
 * resets everything and either takes cached bytes or starts a request, whose end reaches
 * onFinished(); both ways lead through setState(), which decides which of ring, spinner and
 * failure label is seen. The encoded bytes are what is kept; prepareShown() makes m_shown from
 * them at the size needed, so that copy can be dropped at any time and comes back with the next
 * paint. An empty m_pictureSize means there is nothing to paint.
 */
#include "ui/NetworkImage.h"

#include "ui/ImageCache.h"
#include "ui/ProgressRing.h"
#include "ui/Spinner.h"
#include "ui/Theme.h"

#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>

namespace quintavel::ui {

namespace {
// One manager, made on the first request, serves every picture.
QNetworkAccessManager &network()
{
    static QNetworkAccessManager manager;
    return manager;
}

QImage decode(const QByteArray &encoded, QSize scaledTo = {})
{
    // The default scaledTo is invalid and gives the picture at its own size. Bytes that cannot be
    // read as a picture give a null image, which onFinished() treats as a failure.
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (scaledTo.isValid())
        reader.setScaledSize(scaledTo);
    return reader.read();
}

// From the picture's header where its format tells it, else by decoding it.
QSize encodedSize(const QByteArray &encoded)
{
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    const QSize size = QImageReader(&buffer).size();
    return size.isValid() ? size : decode(encoded).size();
}
} // namespace

NetworkImage::NetworkImage(const QUrl &url, const QString &failureText, QWidget *parent)
    : QWidget(parent), m_failureText(failureText)
{
    setObjectName(QStringLiteral("networkImage"));
    m_ring = new ProgressRing(this, 40);
    m_ring->setStrokeWidth(4);
    m_ring->hide();
    m_spinner = new Spinner(this, 32);
    m_spinner->hide();
    m_failure = new QLabel(failureText, this);
    m_failure->setObjectName(QStringLiteral("imageFailure"));
    m_failure->setWordWrap(true);
    m_failure->setAlignment(Qt::AlignCenter);
    Theme::apply(m_failure, TextRole::BodyMedium);
    m_failure->hide();
    // Comes last: load() calls setState(), which shows, hides and places the three children made
    // above.
    load(url);
}

NetworkImage::~NetworkImage() { dropReply(); }

void NetworkImage::dropReply()
{
    // Aborting finishes the reply at once: without the disconnect, "failed" would reach
    // listeners from inside the destructor, while the widget holding it is half gone, or
    // report the picture being replaced.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
}

void NetworkImage::load(const QUrl &url)
{
    // The old reply goes first, so nothing it still sends can touch the state reset here. The
    // progress must be back at -1 before setState(), which chooses between spinner and ring by it.
    dropReply();
    m_url = url;
    m_encoded.clear();
    m_pictureSize = QSize();
    m_shown = QPixmap();
    m_progress = -1;
    if (!url.isValid() || url.isEmpty()) {
        setState(State::Failed);
        emit failed(QStringLiteral("no address"));
        return;
    }
    if (auto cached = ImageCache::instance().find(url)) {
        m_encoded = *cached;
        m_pictureSize = encodedSize(m_encoded);
        setState(State::Loaded);
        updateGeometry();
        // Listeners connect after construction: tell them on the next turn of the loop.
        QMetaObject::invokeMethod(this, [this] { emit loaded(); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = network().get(request);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &NetworkImage::onProgress);
    connect(m_reply, &QNetworkReply::finished, this, &NetworkImage::onFinished);
    setState(State::Loading);
}

void NetworkImage::onProgress(qint64 received, qint64 total)
{
    // Qt gives a total of -1 when the size is not known; the spinner then stays. With 25 of 100
    // bytes received the ring stands at 0.25.
    if (total > 0) {
        m_progress = double(received) / double(total);
        m_ring->setValue(m_progress);
        if (m_state == State::Loading) {
            m_spinner->hide();
            m_ring->show();
        }
    }
}

void NetworkImage::onFinished()
{
    // The member is cleared before any signal goes out: a listener may call load() again at once,
    // and the reply started there must not be overwritten.
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    reply->deleteLater();
    m_reply = nullptr;
    QString error;
    QImage decoded;
    if (reply->error() != QNetworkReply::NoError) {
        error = reply->errorString();
    } else {
        m_encoded = reply->readAll();
        // Decoding in full is the test that the bytes are a picture; only bytes that pass it reach
        // the cache.
        decoded = decode(m_encoded);
        if (decoded.isNull())
            error = QStringLiteral("not a picture");
    }
    if (!error.isEmpty()) {
        m_encoded.clear();
        setState(State::Failed);
        emit failed(error);
        return;
    }
    m_pictureSize = decoded.size();
    ImageCache::instance().insert(m_url, m_encoded);
    setState(State::Loaded);
    updateGeometry();
    // Turns null if a listener deletes this widget, after which no member may be read.
    QPointer<NetworkImage> self(this);
    emit loaded();
    // Listeners have sized the widget: the picture decoded for the check is scaled to
    // that size now, so the first paint does not decode it again. A hidden picture (on a
    // page not shown) waits for its first paint instead.
    if (self && isVisible() && !size().isEmpty())
        prepareShown(pictureTarget(), decoded);
}

QImage NetworkImage::picture() const
{
    return m_encoded.isEmpty() ? QImage() : decode(m_encoded);
}

void NetworkImage::setState(State state)
{
    m_state = state;
    m_spinner->setVisible(state == State::Loading && m_progress < 0);
    m_ring->setVisible(state == State::Loading && m_progress >= 0);
    m_failure->setVisible(state == State::Failed && !m_failureText.isEmpty());
    placeIndicators();
    update();
}

void NetworkImage::placeIndicators()
{
    const QPoint c = rect().center();
    m_ring->move(c.x() - m_ring->width() / 2, c.y() - m_ring->height() / 2);
    m_spinner->move(c.x() - m_spinner->width() / 2, c.y() - m_spinner->height() / 2);
    m_failure->setGeometry(rect());
}

void NetworkImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeIndicators();
}

QSize NetworkImage::sizeHint() const
{
    if (m_pictureSize.isEmpty())
        return {120, 120};
    return m_pictureSize;
}

int NetworkImage::heightForWidth(int width) const
{
    if (m_pictureSize.isEmpty())
        return width;
    // An 800 x 600 picture at width 400 asks for 400 * 600 / 800 = 300. The check above also keeps
    // a zero width out of the division.
    return qRound(double(width) * m_pictureSize.height() / m_pictureSize.width());
}

QRectF NetworkImage::pictureTarget() const
{
    // A 400 x 400 picture in a 200 x 100 widget fits as 100 x 100 starting at x = 50; with cover
    // it becomes 200 x 200 starting at y = -50, and the overhang is cut off.
    const QSizeF scaled = QSizeF(m_pictureSize).scaled(size(), m_cover ? Qt::KeepAspectRatioByExpanding
                                                                        : Qt::KeepAspectRatio);
    return {QPointF((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled};
}

void NetworkImage::prepareShown(const QRectF &target, const QImage &decoded)
{
    // Never above the picture's own size: a small picture shown large is scaled as it is
    // painted, which costs no memory.
    const qreal ratio = devicePixelRatioF();
    // Counted in device pixels: a 200 x 100 target at ratio 2 wants 400 x 200. For a 1000 x 500
    // picture, a target 600 wide would want 1200, so the picture's own size is used instead.
    QSize wanted = (target.size() * ratio).toSize();
    if (wanted.width() >= m_pictureSize.width() || wanted.height() >= m_pictureSize.height())
        wanted = m_pictureSize;
    // A copy of the right size is kept, so repeated paints decode nothing.
    if (wanted.isEmpty() || (!m_shown.isNull() && m_shown.size() == wanted))
        return;
    const QImage image = decoded.isNull() ? decode(m_encoded, wanted)
                         : wanted == decoded.size()
                             ? decoded
                             : decoded.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_shown = QPixmap::fromImage(image);
}

void NetworkImage::paintEvent(QPaintEvent *)
{
    if (m_pictureSize.isEmpty())
        return;
    const QRectF target = pictureTarget();
    prepareShown(target);
    if (m_shown.isNull())
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (m_circular || m_radius > 0) {
        QPainterPath clip;
        if (m_circular)
            clip.addEllipse(QRectF(rect()));
        else
            clip.addRoundedRect(QRectF(rect()), m_radius, m_radius);
        // The clip follows the widget's edges, not the picture's: where a fitted picture leaves
        // empty bars, rounded corners may fall in the bars and miss the picture.
        p.setClipPath(clip);
    }
    p.drawPixmap(target, m_shown, QRectF(m_shown.rect()));
}

} // namespace quintavel::ui
