#pragma once

#include "core/models/CourseModel.h"
#include "quintavel/api/VideoPlayer.h"

#include <QPointer>
#include <QScrollArea>

class QPushButton;

namespace quintavel::ui { class VideoPlayerView; }

namespace quintavel::screens {

// The body of a lesson, one scrolling column: the course title and the first video's top
// description; the player area (window width - 50 by half the window width), which plays
// the first video at once; "ดูคลิปผ่านเว็บ", "ดาวน์โหลดเอกสาร"; "คำอธิบาย" and the bottom
// description. The course "English Grammar Course - Quintavel" is not played here: its
// area says so and its web button opens the lesson's own video address. Only the first
// video of the first record is used.
class VdoDetailTwo : public QScrollArea {
    Q_OBJECT
public:
    inline static const QString kWebOnlyCourse = QStringLiteral("English Grammar Course - Quintavel");
    static constexpr int kSideMargin = 50;

    VdoDetailTwo(const QString &courseTitle, const QList<core::VdoCourseModel> &records, QWidget *parent = nullptr);
    ~VdoDetailTwo() override;

    api::VideoPlayer *player() const { return m_player; }
    ui::VideoPlayerView *playerView() const { return m_playerView; }
    QWidget *playerArea() const { return m_area; }
    QPushButton *webButton() const { return m_web; }
    QPushButton *documentButton() const { return m_document; }

    // Stops the video and releases the player (the screen is closing).
    void disposePlayer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildPlayerArea(bool webOnly);
    void fitPlayerArea();

    core::VDODetail m_video;
    QPointer<api::VideoPlayer> m_player;
    ui::VideoPlayerView *m_playerView = nullptr;
    QWidget *m_area;
    QPushButton *m_web;
    QPushButton *m_document;
    QPointer<QWidget> m_window;
};

} // namespace quintavel::screens
