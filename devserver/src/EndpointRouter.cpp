/*
 * Maps request paths to handlers and guards each handler with its request form. An unknown path
 * gives 404 before the body is looked at, and a body that does not fit gives 400.
 */
#include "EndpointRouter.h"

namespace quintavel::devserver {

void EndpointRouter::add(const QString &path, RequestForm form, Handler handler)
{
    // Adding a path again replaces both its form and its handler.
    m_endpoints.insert_or_assign(path, Endpoint{std::move(form), std::move(handler)});
}

bool EndpointRouter::has(const QString &path) const
{
    return m_endpoints.contains(path);
}

HttpReply EndpointRouter::handle(const QString &path, const QByteArray &body) const
{
    const auto found = m_endpoints.find(path);
    if (found == m_endpoints.end())
        return HttpReply::error(404, QStringLiteral("no endpoint %1").arg(path));
    json request;
    if (auto problem = found->second.form.checkEnvelope(body, request))
        return HttpReply::error(400, *problem);
    return found->second.handler(request);
}

QStringList EndpointRouter::paths() const
{
    // The map keeps its keys ordered, so the list comes out sorted by path.
    QStringList list;
    for (const auto &entry : m_endpoints)
        list << entry.first;
    return list;
}

} // namespace quintavel::devserver
