/*
 * Runs the QR sign-in panel: each code names a new room, and the panel listens on that room until
 * a sign-in arrives or the learner goes back. The loading flag, the code text and the countdown
 * are the whole display state, and handleQr turns them into one of three pages. Code that changes
 * them must therefore call handleQr afterwards. Both ways out end in leaveForHome.
 */
#include "screens/login/DesktopLogin.h"

#include "core/DebugLog.h"
#include "core/Settings.h"
#include "core/Ticker.h"
#include "screens/common/HomeNavigation.h"
#include "screens/login/QrCodeView.h"
#include "services/login/QR.h"
#include "services/login/WebSocketService.h"
#include "ui/IconButton.h"
#include "ui/Spinner.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <exception>

namespace quintavel::screens {

using services::QR;
using services::WebSocketService;

// Uses the address from the current settings; the other constructor takes any address and does the
// work.
DesktopLogin::DesktopLogin(QWidget *parent)
    : DesktopLogin(QUrl(core::Settings::current().webSocketAddress()), parent)
{
}

DesktopLogin::DesktopLogin(const QUrl &roomService, QWidget *parent)
    : QWidget(parent), m_roomService(roomService)
{
    setObjectName(QStringLiteral("desktopLogin"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(1);

    auto *codeArea = new QWidget(this);
    // The three pages share one place, and handleQr picks the visible one.
    m_codeArea = new QStackedLayout(codeArea);

    m_loadingPage = new QWidget(codeArea);
    auto *loadingLayout = new QVBoxLayout(m_loadingPage);
    loadingLayout->addWidget(new ui::Spinner(m_loadingPage), 0, Qt::AlignCenter);
    m_codeArea->addWidget(m_loadingPage);

    m_codePage = new QWidget(codeArea);
    m_codeLayout = new QVBoxLayout(m_codePage);
    m_codeLayout->setContentsMargins(0, 0, 0, 0);
    m_remaining = new QLabel(m_codePage);
    m_remaining->setObjectName(QStringLiteral("timeRemaining"));
    m_remaining->setFont(ui::Theme::font(ui::TextRole::BodyLarge));
    m_codeLayout->addWidget(m_remaining, 0, Qt::AlignHCenter);
    m_codeArea->addWidget(m_codePage);

    m_expiredPage = new QWidget(codeArea);
    auto *expiredLayout = new QVBoxLayout(m_expiredPage);
    auto *again = new QLabel(QStringLiteral("สร้าง QR Code อีกครั้ง"), m_expiredPage);
    again->setObjectName(QStringLiteral("qrExpired"));
    again->setFont(ui::Theme::font(ui::TextRole::BodyLarge));
    expiredLayout->addWidget(again, 0, Qt::AlignHCenter);
    auto *replay = new ui::IconButton(QStringLiteral("replay"), QStringLiteral("replay"), QStringLiteral("qrReplay"),
                                      m_expiredPage, ui::Colors::primary, 36);
    connect(replay, &QAbstractButton::clicked, this, &DesktopLogin::resetTimerAndFetch);
    expiredLayout->addWidget(replay, 0, Qt::AlignHCenter);
    m_codeArea->addWidget(m_expiredPage);

    column->addWidget(codeArea, 0, Qt::AlignHCenter);
    column->addSpacing(15);

    auto *backLink = new QPushButton(QStringLiteral("ย้อนกลับ"), this);
    backLink->setObjectName(QStringLiteral("loginBack"));
    backLink->setAccessibleName(QStringLiteral("ย้อนกลับ"));
    backLink->setFlat(true);
    backLink->setCursor(Qt::PointingHandCursor);
    backLink->setFont(ui::Theme::font(ui::TextRole::HeadlineSmall));
    connect(backLink, &QPushButton::clicked, this, &DesktopLogin::back);
    column->addWidget(backLink, 0, Qt::AlignHCenter);
    column->addStretch(1);

    // m_loading is still true here, so this selects the loading page before the first code is
    // made.
    handleQr();
    fetchQRCode();
}

DesktopLogin::~DesktopLogin()
{
    // The pointer is a QPointer and reads null when no ticker was started or it is already gone.
    if (m_timer)
        m_timer->stop();
}

QString DesktopLogin::generateRandomNumber()
{
    return QR::newRoomId();
}

// Makes a new room id, shows it as a code, restarts the countdown and connects to that room.
// Anything thrown as a std::exception on the way is logged and not passed on, so callers get no
// failure signal.
void DesktopLogin::fetchQRCode()
{
    try {
        const QString roomId = generateRandomNumber();
        const QString text = QR{roomId, true}.toJsonText();
        // Encoded before any state changes, so a failure leaves the panel as it was.
        auto *view = new QrCodeView(text, m_codePage);

        startTimer();
        m_loading = false;
        m_codeText = text;
        // The old code is replaced, not updated, since a QrCodeView encodes its text once at
        // construction. Deletion is deferred to the event loop.
        if (m_qrView)
            m_qrView->deleteLater();
        m_qrView = view;
        // Index 0 puts the code above the remaining-time label, which was added to the layout
        // first.
        m_codeLayout->insertWidget(0, m_qrView, 0, Qt::AlignHCenter);
        // Needs the loading flag, text and countdown set above; with all three in place it shows
        // the code page at 60 seconds.
        handleQr();

        m_service = new WebSocketService(m_roomService, this);
        // Connected before the room is joined, so that an early sign-in is not missed.
        connect(m_service, &WebSocketService::signInFinished, this, &DesktopLogin::leaveForHome);
        m_service->connectDesktopApp(roomId);
    } catch (const std::exception &error) {
        core::debugLog(QStringLiteral("Failed to load QR code: ") + QString::fromUtf8(error.what()));
    }
}

void DesktopLogin::startTimer()
{
    // One running countdown per panel: a new one replaces the one before.
    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
    }
    // Every new code gets the full time, however much the previous one had left.
    m_countdown = kCountdownSeconds;
    m_timer = core::Ticker::create(this);
    connect(m_timer, &core::Ticker::tick, this, &DesktopLogin::onTick);
    m_timer->start(1000);
}

// Counts down once per tick and refreshes the panel. The 60th tick takes the count from 1 to 0 and
// brings up the expired page; the 61st finds 0 and stops the ticker, so the count never goes below
// zero.
void DesktopLogin::onTick()
{
    if (m_countdown != 0) {
        --m_countdown;
    } else if (m_timer) {
        m_timer->stop();
    }
    handleQr();
}

void DesktopLogin::resetTimerAndFetch()
{
    // The room id is not stored on its own, so it is read back from the text of the last code.
    // This must come before fetchQRCode, which overwrites that text.
    if (const auto qr = QR::fromJsonText(m_codeText))
        WebSocketService(m_roomService).deleteRoom(qr->qrcode);
    // Loading wins over the other states in handleQr, so the expired page gives way at once.
    m_loading = true;
    handleQr();
    fetchQRCode();
}

// Picks the page from the state, in order: loading first, then a code with time left, otherwise
// the expired page. It changes no state of its own, so it can be called at any time, and repeated
// calls do no harm.
void DesktopLogin::handleQr()
{
    if (m_loading) {
        m_codeArea->setCurrentWidget(m_loadingPage);
    } else if (!m_codeText.isEmpty() && m_countdown > 0) {
        m_remaining->setText(QStringLiteral("Time remaining: %1 seconds").arg(m_countdown));
        m_codeArea->setCurrentWidget(m_codePage);
    } else {
        m_codeArea->setCurrentWidget(m_expiredPage);
    }
}

// Going back gives up the sign-in: the room of the shown code is deleted and the connection
// dropped before leaving. Text that yields no room skips the deletion, but the learner still
// leaves.
void DesktopLogin::back()
{
    if (const auto qr = QR::fromJsonText(m_codeText)) {
        WebSocketService(m_roomService).deleteRoom(qr->qrcode);
    }
    if (m_service)
        m_service->disconnect();
    leaveForHome();
}

// Also the slot for a finished sign-in, so it must not rely on back having run. The countdown
// stops first, before the stack holding this panel is replaced.
void DesktopLogin::leaveForHome()
{
    if (m_timer)
        m_timer->stop();
    replaceStackWithHome(this);
}

} // namespace quintavel::screens
