#pragma once

#include <QMessageBox>

#include <functional>

namespace orvalt {

/// Shows a modal message, always as plain text, and returns the button that was pressed.
QMessageBox::StandardButton showMessage(const QString& text,
                                        QMessageBox::Icon icon = QMessageBox::Information,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);

void showError(const QString& text);

bool isShowingMessage();

/// The boundary between Qt and code that throws: runs a command and shows its failure, unless that is
/// an Abort. Returns whether the command ran to its end.
bool guarded(const std::function<void()>& command);

/// A slot that runs the command guarded.
inline auto guardedSlot(std::function<void()> command)
{
    return [command = std::move(command)] { guarded(command); };
}

} // namespace orvalt
