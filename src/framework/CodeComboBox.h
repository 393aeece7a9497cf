#pragma once

#include <QComboBox>
#include <QScopedValueRollback>
#include <QWheelEvent>

namespace orvalt {

/// A combo box with a code behind each visible item.
class TZsCmbCodigo : public QComboBox {
    Q_OBJECT

public:
    explicit TZsCmbCodigo(QWidget* parent)
        : QComboBox(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

    void addCode(const QString& code, const QString& text) { addItem(text, code); }
    QString currentCode() const { return currentData().toString(); }
    /// -1 if no item has that code.
    int indexOfCode(const QString& code) const { return findData(code); }
    /// Whether the choice being signalled comes from a key on the closed box, rather than from the open list.
    bool isStepping() const { return m_stepping; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QScopedValueRollback stepping(m_stepping, true);
        QComboBox::keyPressEvent(event);
    }

    /// A wheel that is turned to scroll the window must not choose anything on its way.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

private:
    bool m_stepping = false;
};

} // namespace orvalt
