#pragma once

// A picture loaded from a web address (or a file: address). While loading it shows a
// progress ring with the received fraction when the size is known, else a spinner; on
// failure it shows the caller's failure text. The picture scales to fit, keeping its
// aspect ratio.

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
    const QPixmap &image() const { return m_image; }
    // Received fraction while loading with a known size, else -1.
    double progress() const { return m_progress; }
    void setCornerRadius(int radius) { m_radius = radius; }
    void setCircular(bool circular) { m_circular = circular; }
    // Fill the whole area (cropping) instead of fitting inside it.
    void setCover(bool cover) { m_cover = cover; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return !m_image.isNull(); }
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

    QUrl m_url;
    QString m_failureText;
    QPixmap m_image;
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
