#pragma once

#include "platform/Exception.h"

#include <QObject>

namespace orvalt {

/// Creates a component under the name by which it is found. The arguments must give it a parent.
template <typename T, typename... Args>
T* named(const QString& name, Args&&... arguments)
{
    auto* created = new T(std::forward<Args>(arguments)...);
    created->setObjectName(name);
    return created;
}

/// The owner's component of that name and class. Throws if there is none.
template <typename T>
T& component(const QObject& owner, const QString& name)
{
    if (T* found = owner.findChild<T*>(name))
        return *found;
    throw Exception(QStringLiteral("%1: no existe el componente «%2».").arg(owner.objectName(), name));
}

} // namespace orvalt
