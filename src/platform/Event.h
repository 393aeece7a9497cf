#pragma once

#include "platform/Exception.h"

#include <QHash>

#include <functional>

namespace orvalt {

/// A component's hook for one named handler. Unlike a slot, the handler may throw: its exception
/// abandons the operation that raised the event.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void bind(const QString& handlerName, Handler handler)
    {
        m_handlerName = handlerName;
        m_handler = std::move(handler);
    }

    const QString& handlerName() const { return m_handlerName; }
    bool isBound() const { return static_cast<bool>(m_handler); }

    void operator()(Args... args) const
    {
        if (m_handler)
            m_handler(args...);
    }

private:
    QString m_handlerName;
    Handler m_handler;
};

/// The handlers that a form publishes, for its components to be bound to by name.
template <typename... Args>
class HandlerTable {
public:
    using Handler = typename Event<Args...>::Handler;

    void add(const QString& name, Handler handler) { m_handlers.insert(name, std::move(handler)); }

    /// Throws if there is no handler of that name.
    Handler operator[](const QString& name) const
    {
        if (!m_handlers.contains(name))
            throw Exception(QStringLiteral("No existe el manejador «%1».").arg(name));
        return m_handlers[name];
    }

    void bind(Event<Args...>& event, const QString& name) const { event.bind(name, (*this)[name]); }

private:
    QHash<QString, Handler> m_handlers;
};

} // namespace orvalt
