/*
 * Shows modal messages and turns a command's exceptions into them. guarded() passes the text of a
 * failure through showError() to showMessage(), which raises the flag that isShowingMessage()
 * reads while the box is open.
 */
#include "platform/ui/Messages.h"

#include "platform/Exception.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace orvalt {
namespace {

bool showing = false;

} // namespace

QMessageBox::StandardButton showMessage(const QString& text, QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons)
{
    const QString title = icon == QMessageBox::Critical   ? QStringLiteral("Error")
                          : icon == QMessageBox::Question ? QStringLiteral("Confirmación")
                                                          : QStringLiteral("Aviso");
    QWidget* modal = QApplication::activeModalWidget();
    QMessageBox box(icon, title, text, buttons, modal ? modal : QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // exec() runs an event loop in which a second message may open. Restoring the former value,
    // not false, keeps the flag set until the outermost box closes.
    const QScopedValueRollback mark(showing, true);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void showError(const QString& text)
{
    showMessage(text, QMessageBox::Critical);
}

bool isShowingMessage()
{
    return showing;
}

bool guarded(const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const Abort&) {
        return false;
    } catch (const std::exception& failure) {
        showError(QString::fromUtf8(failure.what()));
        return false;
    }
}

} // namespace orvalt
