/*
 * Asks the web API for courses and lesson videos and turns each reply into a list of records. Both
 * calls take the same path: build the JSON argument, post it, and let readList() parse the reply
 * with the model's own reader. A reply that is no array or does not parse comes out as an empty
 * list.
 */
#include "services/course/GetCourse.h"

#include "services/http/HttpJsonClient.h"

#include <exception>

namespace quintavel::services {

using core::Json;

namespace {

// Built outside the awaiting expression: brace-initialised JSON there trips GCC 12's coroutines.
Json courseArgument(const QString &course)
{
    Json argument = Json::object();
    argument["course"] = course.toStdString();
    return argument;
}

// An absent text becomes JSON null, while a present but empty one stays "". Either way the key is
// sent.
Json textOrNull(const std::optional<QString> &text)
{
    return text ? Json(text->toStdString()) : Json();
}

Json lessonArguments(const std::optional<QString> &courseName, const std::optional<QString> &vdoName)
{
    Json arguments = Json::object();
    arguments["vdoName"] = textOrNull(vdoName);
    arguments["courseName"] = textOrNull(courseName);
    return arguments;
}

// Reads a reply into records with `read`; a fault anywhere fails the whole reply.
template <typename Read>
auto readList(HttpResponse &response, Read read) -> decltype(read(Json()))
{
    const auto reply = response.array();
    if (!reply)
        return {};
    // `read` returns its list whole or throws, so a fault in the third record also loses the first
    // two.
    try {
        return read(*reply);
    } catch (const std::exception &error) {
        response.fail(QString::fromUtf8(error.what()));
        return {};
    }
}

} // namespace

QCoro::Task<QList<core::CourseModel>> GetCourse::getCourse(QString course)
{
    // Returns before a request is made, so there is no response to record the failure and the log
    // line is written directly.
    if (course.isEmpty()) {
        Endpoints::logFailure(Endpoint::course, QStringLiteral("no course to ask for"));
        co_return {};
    }
    auto response = co_await HttpJsonClient::post(Endpoint::course, courseArgument(course));
    co_return readList(response, &core::CourseModel::listFromJson);
}

QCoro::Task<QList<core::VdoCourseModel>> GetCourse::vdoApiCall(std::optional<QString> courseName,
                                                               std::optional<QString> vdoName)
{
    auto response = co_await HttpJsonClient::post(Endpoint::courseVdo, lessonArguments(courseName, vdoName));
    co_return readList(response, &core::VdoCourseModel::listFromJson);
}

} // namespace quintavel::services
