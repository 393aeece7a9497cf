#pragma once

#include <QComboBox>

namespace orvalt {

/// A combo box with a code behind each visible item.
class TZsCmbCodigo : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void addCode(const QString& code, const QString& text) { addItem(text, code); }
    QString currentCode() const { return currentData().toString(); }
    /// -1 if no item has that code.
    int indexOfCode(const QString& code) const { return findData(code); }
};

} // namespace orvalt
