#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include <deque>
#include <functional>

namespace orvalt::test {

/// Plays the clerk's part in modal windows while it lives. A message with one button is noted and
/// dismissed. Any other dialog takes the next step that was queued, or fails the test.
class Modals : public QObject {
public:
    Modals();
    ~Modals() override;

    /// Runs in the next dialog, once it is active. A step that leaves its dialog open cancels it.
    void inNextDialog(std::function<void(QDialog&)> step);
    /// Presses that button of the next question.
    void answer(QMessageBox::StandardButton button);

    /// The texts of the one-button messages since the last call.
    QStringList takeMessages();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attend(QDialog& dialog);

    std::deque<std::function<void(QDialog&)>> m_steps;
    QStringList m_messages;
};

/// The child of that name and class. Throws, and so fails the test, if there is none.
template <typename T>
T& child(const QObject& parent, const QString& name)
{
    if (T* found = parent.findChild<T*>(name))
        return *found;
    throw std::runtime_error("No such child: " + name.toStdString());
}

} // namespace orvalt::test
