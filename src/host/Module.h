#pragma once

#include "host/Session.h"
#include "module/CNmLirfo.h"

#include <QLibrary>
#include <QSize>

class QWidget;

namespace orvalt::host {

/// A module's library, which the host reaches only through its exports.
class Module {
public:
    /// Throws if the library is missing or is no module.
    explicit Module(const QString& file);

    /// Returns the module's window, which lives until unload().
    QWidget* load(const Session& session) const;
    void resize(QSize size) const { m_resize(size.width(), size.height()); }
    void unload() const { m_unload(); }

    /// The export of that name. Throws if there is none.
    template <typename Function>
    Function* exported(const char* name)
    {
        return reinterpret_cast<Function*>(resolve(name));
    }

private:
    QFunctionPointer resolve(const char* name);

    QLibrary m_library;
    decltype(ZOpLoadDllW)* m_load;
    decltype(CambiarTamano)* m_resize;
    decltype(ZOpUnLoadDll)* m_unload;
};

} // namespace orvalt::host
