/*
 * Builds a tool bar button from a Command. The bar is the connection's context, so the callback,
 * which runs through guardedSlot, is no longer called once the bar is gone.
 */
#include "platform/report/preview/Commands.h"

#include "platform/ui/Messages.h"

#include <QToolBar>

namespace orvalt::report {

QAction* addCommand(QToolBar& bar, const Command& command, std::function<void()> run)
{
    QAction* action = bar.addAction(icon(command.glyph), QString::fromUtf8(command.text));
    action->setObjectName(command.name);
    action->setShortcut(command.shortcut);
    action->setToolTip(
        QStringLiteral("%1 (%2)").arg(action->text(), command.shortcut.toString(QKeySequence::NativeText)));
    QObject::connect(action, &QAction::triggered, &bar, guardedSlot(std::move(run)));
    return action;
}

} // namespace orvalt::report
