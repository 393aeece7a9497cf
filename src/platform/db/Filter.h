#pragma once

#include <QVariant>

namespace orvalt {

/// A dataset's row filter: one field compared with a whole number, as in "cod_conc > 0".
class Filter {
public:
    /// Throws if the text has another form. The operators are <, = and >.
    explicit Filter(const QString& text);

    const QString& fieldName() const { return m_fieldName; }

    /// A field without a value passes no filter.
    bool accepts(const QVariant& value) const;

private:
    QString m_fieldName;
    QChar m_operator;
    qlonglong m_bound = 0;
};

} // namespace orvalt
