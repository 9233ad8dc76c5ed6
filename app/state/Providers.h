#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace quintavel::state {

// The shared state holders: each registered once with its creation operation,
// created the first time a screen asks for it, kept until the root closes.
class Providers {
public:
    template <typename T>
    static void registerFactory(std::function<T *()> create)
    {
        auto &entry = entries()[std::type_index(typeid(T))];
        entry.create = [create = std::move(create)]() -> QObject * { return create(); };
        entry.order = int(order().size());
        order().push_back(std::type_index(typeid(T)));
    }

    // The single instance of T; an unregistered type is created with its default constructor.
    template <typename T>
    static T &get()
    {
        auto &entry = entries()[std::type_index(typeid(T))];
        if (!entry.instance) {
            entry.instance.reset(entry.create ? entry.create() : new T());
        }
        return *static_cast<T *>(entry.instance.get());
    }

    template <typename T>
    static bool exists()
    {
        auto it = entries().find(std::type_index(typeid(T)));
        return it != entries().end() && it->second.instance != nullptr;
    }

    // Registration order, as type names (for the log and for tests).
    static std::vector<std::type_index> registrationOrder() { return order(); }

    // Disposes every holder and forgets the registrations (the root closed).
    static void reset()
    {
        entries().clear();
        order().clear();
    }

private:
    struct Entry {
        std::function<QObject *()> create;
        std::unique_ptr<QObject> instance;
        int order = -1;
    };
    static std::unordered_map<std::type_index, Entry> &entries()
    {
        static std::unordered_map<std::type_index, Entry> map;
        return map;
    }
    static std::vector<std::type_index> &order()
    {
        static std::vector<std::type_index> list;
        return list;
    }
};

} // namespace quintavel::state
