// Loaded into an unchanged program as a preload. When the record (or the empty window) has been painted,
// it prints the peak memory in KiB and ends the process; with PROBE_LOOKUP set, it opens a lookup first.

#include "PaintWatch.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>

#include <iostream>

namespace orvalt::bench {
namespace {

void report()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    std::cout << QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0).toLongLong() << std::endl;
    std::_Exit(EXIT_SUCCESS);
}

bool showsTheRecord(const QWidget& widget)
{
    const auto* edit = qobject_cast<const QLineEdit*>(&widget);
    return edit ? edit->objectName() == u"DBEDtfSueldo" && !edit->text().isEmpty()
                : widget.objectName() == u"emptyWindow";
}

void carryOn()
{
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        auto* button = window->findChild<QAbstractButton*>("ZPFCodSuel");
        if (button && qEnvironmentVariableIsSet("PROBE_LOOKUP")) {
            new PaintWatch(isLookupGrid, report);
            return button->click();
        }
    }
    report();
}

void watch()
{
    new PaintWatch(showsTheRecord, carryOn);
}

Q_COREAPP_STARTUP_FUNCTION(watch)

} // namespace
} // namespace orvalt::bench
