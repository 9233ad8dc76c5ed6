/*
 * Reads course and lesson video replies, which share one shape: a non-empty list whose elements
 * are read alike, with the nested list taken from the first element only. The list readers check
 * the outer shape, convert the elements, then fill in the first one's children. Any error throws,
 * so no partial list is returned.
 */
#include "core/models/CourseModel.h"

namespace quintavel::core {

using namespace json_fields;

namespace {

void requireNonEmptyArray(const Json &reply, const char *what)
{
    if (!reply.is_array())
        throw JsonReadError(QStringLiteral("the %1 reply is a %2, not a list")
                                .arg(QLatin1String(what), typeName(reply))
                                .toStdString());
    // The callers use reply.front(), which needs an element.
    if (reply.empty())
        throw JsonReadError(QStringLiteral("the %1 reply is an empty list").arg(QLatin1String(what)).toStdString());
}

} // namespace

CourseListModel CourseListModel::fromJson(const Json &json)
{
    requireObject(json, "lesson");
    const Json &id = member(json, "id");
    // `member` gives null for an absent key too, so `contains` tells them apart: no id passes, a
    // null id throws.
    if (json.contains("id") && !id.is_string())
        throw JsonReadError(("lesson id is a " + typeName(id) + ", not text").toStdString());
    return {optionalText(json, "title"), optionalText(json, "link")};
}

CourseModel CourseModel::fromJson(const Json &json)
{
    requireObject(json, "course");
    CourseModel course;
    course.title = optionalText(json, "title");
    course.description = optionalText(json, "description");
    return course;
}

QList<CourseModel> CourseModel::listFromJson(const Json &reply)
{
    requireNonEmptyArray(reply, "course");
    QList<CourseModel> courses;
    for (const Json &item : reply)
        courses << fromJson(item);
    // The first course must have this list, though it may be empty; a `list` in a later course is
    // not looked at.
    for (const Json &lesson : requiredArray(reply.front(), "list"))
        courses.first().lessons << CourseListModel::fromJson(lesson);
    return courses;
}

VDODetail VDODetail::fromJson(const Json &json)
{
    requireObject(json, "video");
    // Values are matched to the struct by position, so their order must follow its fields.
    return {optionalText(json, "vdoLink"), optionalText(json, "topDescription"), optionalText(json, "PDFlink"),
            optionalText(json, "bottomDescription")};
}

VdoCourseModel VdoCourseModel::fromJson(const Json &json)
{
    requireObject(json, "lesson video");
    return {optionalText(json, "status"), {}};
}

QList<VdoCourseModel> VdoCourseModel::listFromJson(const Json &reply)
{
    requireNonEmptyArray(reply, "lesson video");
    QList<VdoCourseModel> records;
    for (const Json &item : reply)
        records << fromJson(item);
    for (const Json &video : requiredArray(reply.front(), "data"))
        records.first().videos << VDODetail::fromJson(video);
    return records;
}

} // namespace quintavel::core
