// Courses: a course reply through CourseModel::listFromJson (every element a course, the
// first one's `list` its lessons); a reply that does not read fails as a whole.
#include "FuzzTarget.h"
#include "PlainRecords.h"

#include "core/models/CourseModel.h"

#include <exception>

using namespace quintavel;

QUINTAVEL_FUZZ_TARGET(courses)
{
    auto response = fuzz::jsonReply(data, size, services::Endpoint::course);
    const auto reply = response.array();
    if (!reply)
        return;
    try {
        const auto courses = core::CourseModel::listFromJson(*reply);
        FUZZ_CHECK(!courses.isEmpty());
        for (qsizetype i = 1; i < courses.size(); ++i)
            FUZZ_CHECK(courses[i].lessons.isEmpty());
    } catch (const std::exception &error) {
        response.fail(QString::fromUtf8(error.what()));
    }
}
