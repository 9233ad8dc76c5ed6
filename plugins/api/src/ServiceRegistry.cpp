#include "quintavel/api/ServiceRegistry.h"

namespace quintavel::api {

void ServiceRegistry::publish(const QString &name, QObject *service)
{
    m_services.insert(name, service);
}

QObject *ServiceRegistry::find(const QString &name) const
{
    return m_services.value(name).data();
}

} // namespace quintavel::api
