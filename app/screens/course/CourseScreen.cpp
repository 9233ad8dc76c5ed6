/*
 * Maps the screen title to a course name, fetches that course and lets the future view turn the
 * answer into the body: the lessons of the first course returned, or a centred notice when the
 * list is empty.
 */
#include "screens/course/CourseScreen.h"

#include "screens/course/CourseDetailTwo.h"
#include "services/course/GetCourse.h"
#include "ui/FutureView.h"
#include "ui/Theme.h"

#include <QLabel>

namespace quintavel::screens {

CourseScreen::CourseScreen(const QString &title, QWidget *parent) : ui::PlainScreen(title, nullptr, parent)
{
    setObjectName(QStringLiteral("CourseScreen"));
    m_view = new ui::FutureView;
    setBody(m_view);
    m_view->watch(getCourse(title), [](QList<core::CourseModel> courses) -> QWidget * {
        // A failed fetch and an unknown title both arrive as an empty list, so this check must
        // come before first(), which needs an element.
        if (courses.isEmpty()) {
            auto *none = new QLabel(QStringLiteral("ไม่พบคอร์สเรียน"));
            none->setObjectName(QStringLiteral("noCourse"));
            none->setAlignment(Qt::AlignCenter);
            none->setWordWrap(true);
            none->setProperty("muted", true);
            return ui::Theme::apply(none, ui::TextRole::BodyMedium);
        }
        return new CourseDetailTwo(courses.first());
    });
}

QString CourseScreen::courseFor(const QString &title)
{
    if (title == QStringLiteral("เรียนแกรมม่า"))
        return QStringLiteral("Free Grammar Course");
    if (title == QStringLiteral("เรียนตะลุยโจทย์พาร์ท 5"))
        return QStringLiteral("TOEIC Learning Course");
    return {};
}

QCoro::Task<QList<core::CourseModel>> CourseScreen::getCourse(QString title)
{
    return services::GetCourse::getCourse(courseFor(title));
}

} // namespace quintavel::screens
