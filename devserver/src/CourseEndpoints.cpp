/*
 * Registers two lookups on the router, one for a course's records and one for a lesson's videos,
 * which answer from the content library or with a 404 naming what was asked for.
 */
#include "CourseEndpoints.h"

namespace quintavel::devserver {

using json = nlohmann::ordered_json;

void CourseEndpoints::registerOn(EndpointRouter &router, ServerContext &context)
{
    // The handlers keep a reference, so the library must outlive the router's use of them.
    const ContentLibrary &content = context.content;

    router.add(QStringLiteral("/api/app/course"), RequestForm().text("course"), [&content](const json &request) {
        const QString course = member(request, "course");
        const json *records = content.courseRecords(course);
        if (!records)
            return HttpReply::error(404, QStringLiteral("no course %1").arg(course));
        return HttpReply::json(*records);
    });

    // Only vdoName decides the result; id and courseName are declared but not used in the lookup.
    router.add(QStringLiteral("/api/app/course-vdo"), RequestForm().textOrNull("id").text("vdoName").textOrNull("courseName"),
               [&content](const json &request) {
                   const QString name = member(request, "vdoName");
                   const json *videos = content.courseVideos(name);
                   if (!videos)
                       return HttpReply::error(404, QStringLiteral("no lesson video %1").arg(name));
                   return HttpReply::json(*videos);
               });
}

} // namespace quintavel::devserver
