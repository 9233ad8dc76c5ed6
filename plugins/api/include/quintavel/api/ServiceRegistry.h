#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace quintavel::api {

// Where native services are published by name (by the host's plug-in registrars,
// or by a test's fakes) and found by the app. It does not own the services.
class ServiceRegistry : public QObject {
    Q_OBJECT
public:
    using Create = std::function<QObject *()>;
    using QObject::QObject;

    void publish(const QString &name, QObject *service);
    // The service is made when it is first found, not before: a service whose library
    // is heavy to load costs nothing until a screen uses it. `create` runs at most
    // once; null from it means the service is missing.
    void publishOnFirstUse(const QString &name, Create create);
    QObject *find(const QString &name) const;

    template <typename T>
    T *get(const QString &name) const { return qobject_cast<T *>(find(name)); }

private:
    mutable QHash<QString, QPointer<QObject>> m_services;
    mutable QHash<QString, Create> m_pending;
};

// The handle a plug-in library receives when the host registers it.
class PluginRegistrar {
public:
    PluginRegistrar(QString pluginName, ServiceRegistry *registry)
        : m_name(std::move(pluginName)), m_registry(registry) {}
    const QString &pluginName() const { return m_name; }
    void publish(const QString &serviceName, QObject *service) { m_registry->publish(serviceName, service); }
    void publishOnFirstUse(const QString &serviceName, ServiceRegistry::Create create)
    {
        m_registry->publishOnFirstUse(serviceName, std::move(create));
    }
    ServiceRegistry *registry() const { return m_registry; }

private:
    QString m_name;
    ServiceRegistry *m_registry;
};

} // namespace quintavel::api
