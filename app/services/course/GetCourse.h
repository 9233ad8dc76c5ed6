#pragma once

#include "core/models/CourseModel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace quintavel::services {

// The courses of the web site API: a course with its lessons, and the video record of
// one lesson. Never throws: a failure writes its one log line and yields an empty list.
class GetCourse {
public:
    // The course named `course`; an empty name asks for nothing and yields no course.
    static QCoro::Task<QList<core::CourseModel>> getCourse(QString course);
    // The video record of lesson `vdoName` of course `courseName`, for the stored user;
    // an absent name is sent as JSON null.
    static QCoro::Task<QList<core::VdoCourseModel>> vdoApiCall(std::optional<QString> courseName,
                                                               std::optional<QString> vdoName);
};

} // namespace quintavel::services
