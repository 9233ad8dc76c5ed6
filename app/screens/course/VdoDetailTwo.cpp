/*
 * Takes the first video of the first record and builds the lesson's column from it in one pass, in
 * the constructor. buildPlayerArea() chooses between a notice and a live player that starts
 * straight away, while the buttons hand their addresses to the browser. The area's size follows
 * the window, not this widget: showEvent() puts an event filter on the window, and fitPlayerArea()
 * runs at each show and each window resize. The player can be released early through
 * disposePlayer(), which the destructor calls too.
 */
#include "screens/course/VdoDetailTwo.h"

#include "core/DebugLog.h"
#include "core/Environment.h"
#include "core/Settings.h"
#include "quintavel/api/ServiceNames.h"
#include "quintavel/api/VideoPlayer.h"
#include "screens/course/CentredText.h"
#include "services/browser/UrlLauncher.h"
#include "ui/ScrollColumn.h"
#include "ui/Theme.h"
#include "ui/VideoPlayerView.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {

QPushButton *wideButton(const QString &text, const char *variant, const QString &name)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setAccessibleName(text);
    button->setProperty("variant", variant);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(48);
    return button;
}

// A line in the middle of the player area, in place of the picture.
QWidget *areaNotice(const QString &text)
{
    auto *notice = new QLabel(text);
    notice->setObjectName(QStringLiteral("playerNotice"));
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    notice->setStyleSheet(QStringLiteral("#playerNotice { background: %1; color: white; border-radius: 12px; }")
                              .arg(ui::Colors::slate.name()));
    return ui::Theme::apply(notice, ui::TextRole::BodyLarge);
}

} // namespace

VdoDetailTwo::VdoDetailTwo(const QString &courseTitle, const QList<core::VdoCourseModel> &records, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("vdoDetailTwo"));
    // Both lists are checked before first(). With no video m_video keeps its default value, and
    // the value_or() calls below turn missing fields into empty text.
    if (!records.isEmpty() && !records.first().videos.isEmpty())
        m_video = records.first().videos.first();
    const bool webOnly = courseTitle == kWebOnlyCourse;

    QVBoxLayout *column = ui::scrollColumn(this);
    // Narrow sides, so the player area (the window's width less 50) fits the column.
    column->setContentsMargins(ui::Spacing::m, ui::Spacing::m, ui::Spacing::m, ui::Spacing::l);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(centredText(courseTitle, ui::TextRole::TitleMedium, QStringLiteral("lessonCourseTitle")));
    column->addWidget(centredText(m_video.topDescription.value_or(QString()), ui::TextRole::BodyMedium,
                              QStringLiteral("topDescription")));
    m_area = buildPlayerArea(webOnly);
    column->addWidget(m_area, 0, Qt::AlignHCenter);

    m_web = wideButton(QStringLiteral("ดูคลิปผ่านเว็บ"), "primary", QStringLiteral("webButton"));
    // A web-only course opens this video's own address, while other courses share the catalogue
    // page from the settings. The value is fixed here: a later settings change does not reach the
    // button.
    const QString webAddress = webOnly ? m_video.vdoLink.value_or(QString())
                                       : core::Settings::current().courseCataloguePage;
    m_web->setEnabled(!webAddress.isEmpty());
    connect(m_web, &QPushButton::clicked, this, [webAddress] { services::UrlLauncher::launch(webAddress); });
    column->addWidget(m_web);

    m_document = wideButton(QStringLiteral("ดาวน์โหลดเอกสาร"), "outlined", QStringLiteral("documentButton"));
    const QString document = m_video.PDFlink.value_or(QString());
    m_document->setEnabled(!document.isEmpty());
    connect(m_document, &QPushButton::clicked, this, [document] { services::UrlLauncher::launch(document); });
    column->addWidget(m_document);

    column->addWidget(centredText(QStringLiteral("คำอธิบาย"), ui::TextRole::TitleMedium, QStringLiteral("descriptionHeading")));
    column->addWidget(centredText(m_video.bottomDescription.value_or(QString()), ui::TextRole::BodyMedium,
                              QStringLiteral("bottomDescription")));
    column->addStretch(1);
}

VdoDetailTwo::~VdoDetailTwo()
{
    disposePlayer();
}

// A web-only course gets its notice before the link or the player service is looked at. Otherwise
// a missing link is reported ahead of a missing service. In all these cases m_player stays null,
// which disposePlayer() allows for.
QWidget *VdoDetailTwo::buildPlayerArea(bool webOnly)
{
    auto *area = new QWidget;
    area->setObjectName(QStringLiteral("playerArea"));
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    if (webOnly) {
        layout->addWidget(areaNotice(QStringLiteral("Can not load VDO. Please click play VDO via website")));
        return area;
    }
    const QString link = m_video.vdoLink.value_or(QString());
    auto *factory = core::Environment::service<api::VideoPlayerFactory>(api::services::kVideoPlayer);
    if (link.isEmpty() || !factory) {
        layout->addWidget(areaNotice(link.isEmpty() ? QStringLiteral("บทเรียนนี้ไม่มีวิดีโอ")
                                                    : QStringLiteral("ไม่สามารถเล่นวิดีโอบนเครื่องนี้ได้")));
        return area;
    }
    m_player = factory->createPlayer(this);
    m_playerView = new ui::VideoPlayerView(m_player, area);
    layout->addWidget(m_playerView);
    // Connected before play(), so a failure raised during that call is logged too.
    connect(m_player, &api::VideoPlayer::failed, this,
            [](const QString &error) { core::debugLog(QStringLiteral("error ") + error); });
    m_player->play(QUrl(link));
    return area;
}

void VdoDetailTwo::disposePlayer()
{
    // m_player is a QPointer, so it reads null once the player has been deleted: a second call,
    // such as the destructor's after the screen has closed, returns here.
    if (!m_player)
        return;
    m_player->stop();
    delete m_player.data();
}

void VdoDetailTwo::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    // The area follows the window's width, so it watches the window.
    if (window() != m_window) {
        // The widget may be shown again inside another window; the old filter is removed so that
        // only the present window's resizes count.
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window();
        m_window->installEventFilter(this);
    }
    fitPlayerArea();
}

bool VdoDetailTwo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        fitPlayerArea();
    return QScrollArea::eventFilter(watched, event);
}

// The height is half the full window width, before the margin comes off: a window 400 wide gives
// 350 by 200. Below 50 the width would turn negative, so it stops at 0.
void VdoDetailTwo::fitPlayerArea()
{
    const int windowWidth = window()->width();
    m_area->setFixedSize(qMax(0, windowWidth - kSideMargin), windowWidth / 2);
}

} // namespace quintavel::screens
