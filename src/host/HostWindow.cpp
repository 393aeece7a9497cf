/*
 * Shows a module's form as the content of a host window. The constructor loads the module, copies
 * title and size from the form while it is still a window of its own, and then makes it a child.
 * Later size changes are passed on to the module.
 */
#include "host/HostWindow.h"

#include "platform/ui/Icons.h"

#include <QCloseEvent>

namespace orvalt::host {

HostWindow::HostWindow(const Module& module, const Session& session)
    : m_module(module)
    , m_form(module.load(session))
{
    setWindowTitle(m_form->windowTitle());
    setWindowIcon(icon(Glyph::Logo));
    resize(m_form->size());
    m_form->setParent(this, Qt::Widget);
    setMinimumSize(m_form->minimumSizeHint());
}

HostWindow::~HostWindow()
{
    m_module.unload();
}

void HostWindow::resizeEvent(QResizeEvent* event)
{
    m_module.resize(event->size());
}

void HostWindow::closeEvent(QCloseEvent* event)
{
    // The form may refuse, to keep unposted changes; an unload could not.
    if (m_form && !m_form->close())
        return event->ignore();
    m_module.unload();
}

} // namespace orvalt::host
