#pragma once

#include "host/Module.h"

#include <QPointer>
#include <QWidget>

namespace orvalt::host {

/// A window filled by a module's form. The module is loaded for as long as the window lives.
class HostWindow : public QWidget {
public:
    HostWindow(const Module& module, const Session& session);
    ~HostWindow() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const Module& m_module;
    QPointer<QWidget> m_form;
};

} // namespace orvalt::host
