#pragma once

#include <QPointer>
#include <QWidget>

#include <type_traits>

namespace orvalt {

/// What the host and the modules it loads have in common. It owns the modules' long-lived objects.
class Application {
public:
    /// Creates a form or a data module and points the reference at it. The reference clears itself
    /// when the object is deleted; what is left is deleted with the QApplication.
    template <typename T>
    void createForm(QPointer<T>& reference)
    {
        if constexpr (std::is_base_of_v<QWidget, T>)
            prepareForWindows();
        reference = new T;
        adopt(reference);
    }

    /// The forms and data modules that exist, oldest first.
    QObjectList objects() const;

    /// Makes Qt's own buttons and dialogs speak Spanish. Throws if the process has no QApplication.
    void prepareForWindows();

    /// The current company's code.
    int Tag = 0;

    /// How dates are typed, for the whole process; blank until someone sets it.
    QString shortDateFormat;

private:
    void adopt(QObject* object);

    QList<QPointer<QObject>> m_owned;
    QPointer<QObject> m_translator;
};

Application& application();

/// The font whose widths the forms are laid out for.
QFont formFont();

} // namespace orvalt
