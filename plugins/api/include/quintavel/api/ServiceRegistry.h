#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace quintavel::api {

// Where native services are published by name (by the host's plug-in registrars,
// or by a test's fakes) and found by the app. It does not own the services.
class ServiceRegistry : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void publish(const QString &name, QObject *service);
    QObject *find(const QString &name) const;

    template <typename T>
    T *get(const QString &name) const { return qobject_cast<T *>(find(name)); }

private:
    QHash<QString, QPointer<QObject>> m_services;
};

// The handle a plug-in library receives when the host registers it.
class PluginRegistrar {
public:
    PluginRegistrar(QString pluginName, ServiceRegistry *registry)
        : m_name(std::move(pluginName)), m_registry(registry) {}
    const QString &pluginName() const { return m_name; }
    void publish(const QString &serviceName, QObject *service) { m_registry->publish(serviceName, service); }
    ServiceRegistry *registry() const { return m_registry; }

private:
    QString m_name;
    ServiceRegistry *m_registry;
};

} // namespace quintavel::api
