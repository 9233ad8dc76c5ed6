#pragma once

// A picture loaded from a web address (or a file: address). While loading it shows a
// progress ring with the received fraction when the size is known, else a spinner; on
// failure it shows the caller's failure text. The picture scales to fit, keeping its
// aspect ratio. It keeps the picture's bytes (shared with the picture cache) and the
// picture decoded only at the size it is painted, never larger than the picture itself;
// a picture loaded while hidden waits for its first paint to be decoded.

#include <QPixmap>
#include <QPointer>
#include <QUrl>
#include <QWidget>

class QNetworkReply;
class QLabel;

namespace quintavel::ui {

class ProgressRing;
class Spinner;

class NetworkImage : public QWidget {
    Q_OBJECT
public:
    enum class State { Empty, Loading, Loaded, Failed };

    NetworkImage(const QUrl &url, const QString &failureText, QWidget *parent = nullptr);
    ~NetworkImage() override;

    void load(const QUrl &url);
    State state() const { return m_state; }
    QUrl url() const { return m_url; }
    // The loaded picture's own size; empty while there is none.
    QSize pictureSize() const { return m_pictureSize; }
    // The loaded picture at its own size, decoded again from its bytes.
    QImage picture() const;
    // The picture as the last paint drew it: decoded at the size shown.
    const QPixmap &shownPicture() const { return m_shown; }
    // Lets the decoded copy go; the next paint decodes it again from the bytes.
    void releaseShownPicture() { m_shown = QPixmap(); }
    // Received fraction while loading with a known size, else -1.
    double progress() const { return m_progress; }
    void setCornerRadius(int radius) { m_radius = radius; }
    void setCircular(bool circular) { m_circular = circular; }
    // Fill the whole area (cropping) instead of fitting inside it.
    void setCover(bool cover) { m_cover = cover; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return !m_pictureSize.isEmpty(); }
    int heightForWidth(int width) const override;

signals:
    void loaded();
    void failed(const QString &error);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onProgress(qint64 received, qint64 total);
    void onFinished();
    // Stops the reply in flight, if any, without a word to listeners, and lets it go.
    void dropReply();
    void setState(State state);
    void placeIndicators();
    // Where the picture goes in the widget, in its coordinates.
    QRectF pictureTarget() const;
    // Makes the shown picture the size `target` takes on the screen, from `decoded` when
    // given (the picture at its own size), else from the bytes.
    void prepareShown(const QRectF &target, const QImage &decoded = {});

    QUrl m_url;
    QString m_failureText;
    QByteArray m_encoded;
    QSize m_pictureSize;
    QPixmap m_shown;
    QPointer<QNetworkReply> m_reply;
    State m_state = State::Empty;
    double m_progress = -1;
    ProgressRing *m_ring;
    Spinner *m_spinner;
    QLabel *m_failure;
    int m_radius = 0;
    bool m_circular = false;
    bool m_cover = false;
};

} // namespace quintavel::ui
