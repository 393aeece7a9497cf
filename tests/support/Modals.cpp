/*
 * Handles modal dialogs from within the event loops they run, which would otherwise block the
 * test. An event filter on the application notices a dialog being shown, and a timer then attends
 * to it: a one-button message is recorded, and another dialog takes the front step of the queue.
 * Steps must be queued before their dialog opens, and leftovers of either kind fail the test on
 * destruction.
 */
#include "support/Modals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace orvalt::test {

Modals::Modals()
{
    qApp->installEventFilter(this);
}

Modals::~Modals()
{
    EXPECT_TRUE(m_steps.empty()) << "A dialog that the test expected never showed";
    EXPECT_TRUE(m_messages.isEmpty()) << "Unexpected message: " << m_messages.join(u'\n').toStdString();
}

void Modals::inNextDialog(std::function<void(QDialog&)> step)
{
    m_steps.push_back(std::move(step));
}

void Modals::answer(QMessageBox::StandardButton button)
{
    inNextDialog([button](QDialog& dialog) {
        auto* question = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_TRUE(question && question->button(button)) << "Not a question with that button";
        question->button(button)->click();
    });
}

QStringList Modals::takeMessages()
{
    // Lets due timers run first, so that dialogs just shown are attended to before the list is
    // emptied.
    QCoreApplication::processEvents();
    return std::exchange(m_messages, {});
}

bool Modals::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (const QPointer dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal()) {
            // The event arrives while the dialog is still being shown, so the work waits for the
            // event loop. The QPointer turns null if the dialog is gone by then.
            QTimer::singleShot(0, this, [this, dialog] {
                if (dialog && dialog->isVisible())
                    attend(*dialog);
            });
        }
    }
    return false;
}

void Modals::attend(QDialog& dialog)
{
    // Without a window manager nobody gives the keyboard back to the window underneath.
    const QPointer<QWidget> below = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));

    const auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (box && box->buttons().size() == 1) {
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        m_messages << box->text();
    } else if (m_steps.empty()) {
        ADD_FAILURE() << "Unexpected dialog: " << (box ? box->text() : dialog.windowTitle()).toStdString();
    } else {
        // Taken off the queue before it runs, because a step may open another dialog, which needs
        // the step after it.
        const auto step = std::move(m_steps.front());
        m_steps.pop_front();
        EXPECT_NO_THROW(step(dialog));
    }

    if (dialog.isVisible())
        dialog.reject();
    if (below && below->isVisible()) {
        below->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(below));
    }
}

} // namespace orvalt::test
