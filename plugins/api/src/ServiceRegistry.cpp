/*
 * Keeps services by name, either ready-made or as a function that find() runs on the first lookup.
 */
#include "quintavel/api/ServiceRegistry.h"

namespace quintavel::api {

void ServiceRegistry::publish(const QString &name, QObject *service)
{
    // The latest registration of a name wins, so one of the other kind is dropped.
    m_pending.remove(name);
    m_services.insert(name, service);
}

void ServiceRegistry::publishOnFirstUse(const QString &name, Create create)
{
    m_services.remove(name);
    m_pending.insert(name, std::move(create));
}

QObject *ServiceRegistry::find(const QString &name) const
{
    if (auto found = m_services.constFind(name); found != m_services.constEnd())
        return found->data();
    const auto pending = m_pending.constFind(name);
    if (pending == m_pending.constEnd())
        return nullptr;
    const Create create = *pending;
    m_pending.erase(pending); // one attempt only: a module that failed to load stays missing
    // While create runs, the name is in neither map, so a nested find() for it returns null
    // instead of recursing.
    QObject *service = create();
    m_services.insert(name, service);
    return service;
}

} // namespace quintavel::api
