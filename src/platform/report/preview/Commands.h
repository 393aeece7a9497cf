#pragma once

#include "platform/ui/Icons.h"

#include <QKeySequence>

#include <functional>

class QAction;
class QToolBar;

namespace orvalt::report {

struct Command {
    const char* name; ///< The action's object name.
    const char* text;
    Glyph glyph;
    QKeySequence shortcut;
};

/// Adds a button that runs the command guarded, and whose tool tip tells its shortcut.
QAction* addCommand(QToolBar& bar, const Command& command, std::function<void()> run);

} // namespace orvalt::report
