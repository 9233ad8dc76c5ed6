/*
 * Puts a player's picture and a control bar into one body widget, and moves that body into a
 * full-screen overlay and back. Buttons, sliders and key actions send requests to the player; the
 * player's signals then reach the show methods, which update the play, time and volume controls
 * from what it reports. This widget stays in place during full screen as the home the body returns
 * to. m_overlay holds the overlay meanwhile, and its finished() signal leads to restoreBody().
 */
#include "ui/VideoPlayerView.h"

#include "ui/FullScreenVideo.h"
#include "ui/IconButton.h"
#include "ui/KeyActions.h"
#include "ui/Theme.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace quintavel::ui {

using State = api::VideoPlayer::State;

namespace {

QSlider *slider(const QString &name, QWidget *parent)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(name);
    s->setAccessibleName(name);
    s->setFocusPolicy(Qt::StrongFocus);
    return s;
}

QLabel *timeLabel(const QString &name, QWidget *parent)
{
    auto *label = Theme::apply(new QLabel(VideoPlayerView::timeText(0), parent), TextRole::BodyMedium);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: white;"));
    return label;
}

} // namespace

QString VideoPlayerView::timeText(qint64 ms)
{
    // Negative input counts as 0 and part seconds are dropped. 3725000 ms is 3725 s, so h is 1, m
    // is 62 % 60 = 2 and s is 5, shown as "1:02:05"; 65000 ms has no hours and reads "1:05".
    const qint64 seconds = qMax<qint64>(0, ms) / 1000;
    const qint64 h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

// `player` must not be null, as the constructor calls it directly; the handlers that run later
// test m_player first.
VideoPlayerView::VideoPlayerView(api::VideoPlayer *player, QWidget *parent) : QWidget(parent), m_player(player)
{
    setObjectName(QStringLiteral("videoPlayerView"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);

    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("videoPlayerBody"));
    m_body->setAttribute(Qt::WA_StyledBackground);
    m_body->setStyleSheet(QStringLiteral("#videoPlayerBody { background: black; }"));
    // The body itself takes the keyboard when nothing inside it has it.
    m_body->setFocusPolicy(Qt::StrongFocus);
    m_body->setAccessibleName(QStringLiteral("video"));
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // A player without a view leaves the body with just the control bar.
    if (QWidget *picture = player->view()) {
        // setParent() hides the widget it moves, hence the show() below.
        picture->setParent(m_body);
        picture->setAccessibleName(QStringLiteral("video picture"));
        column->addWidget(picture, 1);
        picture->show();
    }

    auto *bar = new QWidget(m_body);
    bar->setObjectName(QStringLiteral("videoControls"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#videoControls { background: %1; }").arg(Colors::slate.name()));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(Spacing::s, Spacing::xs, Spacing::s, Spacing::xs);
    row->setSpacing(Spacing::s);
    m_play = new IconButton(QStringLiteral("play"), QStringLiteral("play"), QStringLiteral("videoPlay"), bar,
                            Colors::onPrimary);
    m_elapsed = timeLabel(QStringLiteral("elapsedTime"), bar);
    m_seek = slider(QStringLiteral("seek"), bar);
    // Arrow and page keys on the slider move by the same distance as the back and forward key
    // actions.
    m_seek->setSingleStep(int(kSeekStepMs));
    m_seek->setPageStep(int(kSeekStepMs));
    m_total = timeLabel(QStringLiteral("totalTime"), bar);
    m_mute = new IconButton(QStringLiteral("volume-high"), QStringLiteral("mute"), QStringLiteral("videoMute"), bar,
                            Colors::onPrimary);
    m_volume = slider(QStringLiteral("volume"), bar);
    // The slider counts whole percent while the player counts from 0.0 to 1.0: 35 here is 0.35
    // there.
    m_volume->setRange(0, 100);
    m_volume->setSingleStep(5);
    m_volume->setFixedWidth(96);
    m_fullScreen = new IconButton(QStringLiteral("fullscreen"), QStringLiteral("full screen"),
                                  QStringLiteral("videoFullScreen"), bar, Colors::onPrimary);
    row->addWidget(m_play);
    row->addWidget(m_elapsed);
    row->addWidget(m_seek, 1);
    row->addWidget(m_total);
    row->addWidget(m_mute);
    row->addWidget(m_volume);
    row->addWidget(m_fullScreen);
    column->addWidget(bar);
    m_layout->addWidget(m_body);

    connect(m_play, &QAbstractButton::clicked, this, &VideoPlayerView::togglePlay);
    connect(m_mute, &QAbstractButton::clicked, this, [this] {
        if (m_player)
            m_player->setMuted(!m_player->isMuted());
    });
    connect(m_fullScreen, &QAbstractButton::clicked, this, [this] { setFullScreen(!isFullScreen()); });
    // Seeking follows the slider when the learner moves it, not when playback does.
    connect(m_seek, &QSlider::actionTriggered, this, [this] {
        // actionTriggered() arrives when sliderPosition() already holds the new place but value()
        // still has the old one, so the position is read here.
        if (m_player)
            m_player->seek(m_seek->sliderPosition());
    });
    connect(m_seek, &QSlider::sliderReleased, this, [this] {
        // By the release the value has caught up with the handle, so this settles on the place
        // where it was dropped.
        if (m_player)
            m_player->seek(m_seek->value());
    });
    connect(m_volume, &QSlider::valueChanged, this, [this](int value) {
        // Compared in whole percent: a player volume of 0.354 shows as 35, and a slider at 35 then
        // sends nothing that would round it to 0.35.
        if (m_player && qRound(m_player->volume() * 100) != value)
            m_player->setVolume(value / 100.0);
    });

    connect(player, &api::VideoPlayer::stateChanged, this, &VideoPlayerView::showState);
    connect(player, &api::VideoPlayer::positionChanged, this, &VideoPlayerView::showPosition);
    connect(player, &api::VideoPlayer::durationChanged, this, &VideoPlayerView::showDuration);
    connect(player, &api::VideoPlayer::volumeChanged, this, &VideoPlayerView::showVolume);
    connect(player, &api::VideoPlayer::mutedChanged, this, &VideoPlayerView::showVolume);

    // On the body, which goes full screen with the picture: a focused button keeps its
    // space and the volume slider its arrows (KeyRouter); the seek slider seeks by its step.
    KeyActions::bind(m_body, QStringLiteral("video.playPause"), [this] { togglePlay(); });
    KeyActions::bind(m_body, QStringLiteral("video.back"), [this] { seekBy(-kSeekStepMs); });
    KeyActions::bind(m_body, QStringLiteral("video.forward"), [this] { seekBy(kSeekStepMs); });
    KeyActions::bind(m_body, QStringLiteral("video.fullScreen"), [this] { setFullScreen(!isFullScreen()); });
    if (QWidget *view = player->view())
        view->installEventFilter(this); // a double click goes full screen
    // The signals report changes only, so the present state is read once here. Duration goes
    // before position because setValue() clamps to the range: with a new slider's 0 to 99, a
    // position of 5000 would end up at 99.
    showState();
    showDuration(player->duration());
    showPosition(player->position());
    showVolume();
}

VideoPlayerView::~VideoPlayerView()
{
    // The overlay's signals are cut first, since a finished() during its removal would run
    // restoreBody() on a view that is being destroyed.
    if (m_overlay) {
        // The body lives in the overlay while full screen: it goes with this area.
        disconnect(m_overlay, nullptr, this, nullptr);
        m_overlay->deleteLater();
        // The window outlives this view, so it gets back the state it had before full screen. One
        // that has already left full screen is not touched.
        if (QWidget *w = window(); w && w->isFullScreen())
            w->setWindowState(m_windowStates);
    }
}

void VideoPlayerView::togglePlay()
{
    if (!m_player)
        return;
    // Every state other than Playing leads to resume().
    if (m_player->state() == State::Playing)
        m_player->pause();
    else
        m_player->resume();
}

void VideoPlayerView::seekBy(qint64 deltaMs)
{
    // Only the lower end is held here: at 3000 ms a delta of -10000 seeks to 0, not -7000.
    if (m_player)
        m_player->seek(qMax<qint64>(0, m_player->position() + deltaMs));
}

void VideoPlayerView::setFullScreen(bool on)
{
    // Asking for the mode already in force does nothing, so a second call cannot save the
    // full-screen state over the one to return to.
    if (on == isFullScreen())
        return;
    if (on) {
        QWidget *w = window();
        // Saved before the full-screen flag is added; restoreBody() and the destructor put it
        // back, so a maximized window becomes maximized again.
        m_windowStates = w->windowState();
        m_overlay = new FullScreenVideo(this, m_body);
        // Tied to the signal rather than to the dismiss() below, so the body also comes back when
        // the overlay finishes by another route.
        connect(m_overlay, &ModalOverlay::finished, this, &VideoPlayerView::restoreBody);
        if (w->isWindow())
            w->setWindowState(m_windowStates | Qt::WindowFullScreen);
        m_overlay->open();
        m_fullScreen->setIcon(QStringLiteral("fullscreen-exit"), Colors::onPrimary);
        m_fullScreen->setAccessibleName(QStringLiteral("exit full screen"));
        m_fullScreen->setToolTip(m_fullScreen->accessibleName());
        // The key actions are bound on the body, so with the focus there they work at once in full
        // screen.
        m_body->setFocus(Qt::OtherFocusReason);
    } else {
        m_overlay->dismiss(); // finished() brings the body back
    }
}

void VideoPlayerView::restoreBody()
{
    m_overlay = nullptr;
    // Makes this view the body's parent again, so the body does not go with the overlay. The move
    // hides it, hence the show() after it is back in the layout.
    m_body->setParent(this);
    m_layout->addWidget(m_body);
    m_body->show();
    if (QWidget *w = window(); w->isWindow())
        w->setWindowState(m_windowStates);
    m_fullScreen->setIcon(QStringLiteral("fullscreen"), Colors::onPrimary);
    m_fullScreen->setAccessibleName(QStringLiteral("full screen"));
    m_fullScreen->setToolTip(m_fullScreen->accessibleName());
    // Focus lands on the button that enters full screen, so the keyboard user can go straight
    // back.
    m_fullScreen->setFocus(Qt::OtherFocusReason);
}

bool VideoPlayerView::eventFilter(QObject *watched, QEvent *event)
{
    // The filter stays on the picture when the body moves, so a double click works in both
    // directions. Returning true keeps the event from the picture.
    if (event->type() == QEvent::MouseButtonDblClick && m_player && watched == m_player->view()) {
        setFullScreen(!isFullScreen());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void VideoPlayerView::showState()
{
    // With no player the button shows "play".
    const bool playing = m_player && m_player->state() == State::Playing;
    m_play->setIcon(playing ? QStringLiteral("pause") : QStringLiteral("play"), Colors::onPrimary);
    m_play->setAccessibleName(playing ? QStringLiteral("pause") : QStringLiteral("play"));
    m_play->setToolTip(m_play->accessibleName());
}

void VideoPlayerView::showPosition(qint64 ms)
{
    m_elapsed->setText(timeText(ms));
    // During a drag the handle stays under the user's hand, while the elapsed time goes on
    // following playback.
    if (!m_seek->isSliderDown()) {
        const QSignalBlocker quiet(m_seek);
        m_seek->setValue(int(ms));
    }
}

void VideoPlayerView::showDuration(qint64 ms)
{
    m_total->setText(timeText(ms));
    // A negative duration becomes the range 0 to 0, which leaves the handle nowhere to go.
    m_seek->setRange(0, int(qMax<qint64>(0, ms)));
}

void VideoPlayerView::showVolume()
{
    if (!m_player)
        return;
    // Icon and name follow different tests: at volume 0 without mute the icon is "volume-off", yet
    // the name stays "mute", because a click changes only the mute flag.
    const bool silent = m_player->isMuted() || m_player->volume() <= 0.0;
    m_mute->setIcon(silent ? QStringLiteral("volume-off") : QStringLiteral("volume-high"), Colors::onPrimary);
    m_mute->setAccessibleName(m_player->isMuted() ? QStringLiteral("unmute") : QStringLiteral("mute"));
    m_mute->setToolTip(m_mute->accessibleName());
    // Keeps the player's own volume from coming back to it through valueChanged() as a new
    // request.
    const QSignalBlocker quiet(m_volume);
    m_volume->setValue(qRound(m_player->volume() * 100));
}

} // namespace quintavel::ui
