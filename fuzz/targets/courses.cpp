// Courses: a course reply through CourseModel::listFromJson (every element a course, the
// first one's `list` its lessons); a reply that does not read fails as a whole.
#include "FuzzTarget.h"
#include "PlainRecords.h"

#include "core/models/CourseModel.h"

using namespace quintavel;

QUINTAVEL_FUZZ_TARGET(courses)
{
    fuzz::checkWholeList(data, size, services::Endpoint::course, &core::CourseModel::listFromJson,
                         [](const core::CourseModel &course) { return course.lessons.isEmpty(); });
}
