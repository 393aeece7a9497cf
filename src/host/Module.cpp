/*
 * Loads a module's library and calls it through three exported functions. The constructor resolves
 * all three, so a library that lacks one is refused before anything in it is called by name.
 */
#include "host/Module.h"

#include "platform/Exception.h"

#include <QFileInfo>
#include <QWidget>

namespace orvalt::host {
namespace {

// The result points into the string's own buffer. It is valid only while that string lives
// unchanged, which in load() the session guarantees for the length of the call.
const char16_t* wide(const QString& text)
{
    return reinterpret_cast<const char16_t*>(text.utf16());
}

} // namespace

Module::Module(const QString& file)
    : m_library(file)
{
    if (!QFileInfo::exists(file))
        throw Exception(QStringLiteral("No se encontró la biblioteca del módulo, %1.").arg(file));
    m_load = exported<decltype(ZOpLoadDllW)>("ZOpLoadDllW");
    m_resize = exported<decltype(CambiarTamano)>("CambiarTamano");
    m_unload = exported<decltype(ZOpUnLoadDll)>("ZOpUnLoadDll");
}

QFunctionPointer Module::resolve(const char* name)
{
    if (const QFunctionPointer function = m_library.resolve(name))
        return function;
    throw Exception("No se pudo cargar el módulo. " + m_library.errorString());
}

// The module returns a window handle, and QWidget::find() turns it back into the widget. That
// works only for a widget created in this process by the same copy of Qt.
QWidget* Module::load(const Session& session) const
{
    // Wrapping the handle in a foreign QWindow instead gives a black window that takes no keys.
    return QWidget::find(m_load(0, wide(session.protocol), wide(session.alias), wide(session.server),
                                wide(session.user), wide(session.password), wide(session.company),
                                wide(session.parameters), wide(session.versionAndDate)));
}

} // namespace orvalt::host
