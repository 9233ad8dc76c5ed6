#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

class QLabel;
class QPushButton;
class QStackedLayout;
class QVBoxLayout;

namespace quintavel::core { class Ticker; }
namespace quintavel::services { class WebSocketService; }

namespace quintavel::screens {

class QrCodeView;

// The QR sign-in panel: shows a code naming a fresh sign-in room, counts it down from
// 60 seconds, offers a new code once it expired, and leaves for Home when the phone
// signs the learner in or when the learner goes back.
class DesktopLogin : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCountdownSeconds = 60;

    // roomService: the sign-in room service address (the deployment's by default).
    explicit DesktopLogin(QWidget *parent = nullptr);
    DesktopLogin(const QUrl &roomService, QWidget *parent);
    ~DesktopLogin() override;

    static QString generateRandomNumber();
    void fetchQRCode();
    void startTimer();
    void resetTimerAndFetch();
    void handleQr();

    int countdown() const { return m_countdown; }
    bool isLoading() const { return m_loading; }
    const QString &codeText() const { return m_codeText; }

private:
    void back();
    void leaveForHome();
    void onTick();

    QUrl m_roomService;
    int m_countdown = kCountdownSeconds;
    bool m_loading = true;
    QString m_codeText;
    QPointer<core::Ticker> m_timer;
    QPointer<services::WebSocketService> m_service;

    QStackedLayout *m_codeArea = nullptr;
    QWidget *m_loadingPage = nullptr;
    QWidget *m_codePage = nullptr;
    QVBoxLayout *m_codeLayout = nullptr;
    QrCodeView *m_qrView = nullptr;
    QLabel *m_remaining = nullptr;
    QWidget *m_expiredPage = nullptr;
};

} // namespace quintavel::screens
