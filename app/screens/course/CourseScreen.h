#pragma once

#include "core/models/CourseModel.h"
#include "ui/PlainScreen.h"

#include <QCoro/QCoroTask>

namespace quintavel::ui { class FutureView; }

namespace quintavel::screens {

// A video course: the bar with the screen title, and the course's lessons once fetched
// (a spinner meanwhile). The screen title selects the course: "เรียนแกรมม่า" is the
// "Free Grammar Course", "เรียนตะลุยโจทย์พาร์ท 5" the "TOEIC Learning Course".
class CourseScreen : public ui::PlainScreen {
    Q_OBJECT
public:
    explicit CourseScreen(const QString &title, QWidget *parent = nullptr);

    // The course a screen title asks for; empty for any other title.
    static QString courseFor(const QString &title);
    // The courses for `title`; empty (and logged) on any failure or an unknown title.
    static QCoro::Task<QList<core::CourseModel>> getCourse(QString title);

    ui::FutureView *view() const { return m_view; }

private:
    ui::FutureView *m_view;
};

} // namespace quintavel::screens
