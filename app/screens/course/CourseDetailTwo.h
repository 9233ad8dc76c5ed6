#pragma once

#include "core/models/CourseModel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QScrollArea>
#include <optional>

namespace quintavel::screens {

class ListCard;

// The lessons of a course: row 0 is the header (the course title and description), and
// lesson entry i (from 1) is card "ep i": the first lesson entry stands for the course
// itself and gets no card. A tap on a card fetches the lesson's video record under the
// loading dialog "ดาวน์โหลดคอร์สเรียน", which stays up for the request plus 2 seconds,
// then opens the lesson screen.
class CourseDetailTwo : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kLessonWaitMs = 2000;

    explicit CourseDetailTwo(core::CourseModel course, QWidget *parent = nullptr);

    QList<ListCard *> cards() const { return m_cards; }
    bool isLoading() const { return m_loading; }

    // The video record of lesson `vdoName` of course `courseName` (absent: sent as null).
    static QCoro::Task<QList<core::VdoCourseModel>> vdoApiCall(std::optional<QString> courseName,
                                                               std::optional<QString> vdoName);

private:
    QCoro::Task<void> openLesson(int index);

    core::CourseModel m_course;
    QList<ListCard *> m_cards;
    bool m_loading = false;
};

} // namespace quintavel::screens
