#pragma once

#include <QComboBox>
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

protected:
    /// A wheel that is turned to scroll the window must not choose anything on its way.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

} // namespace orvalt
