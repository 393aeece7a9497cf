#pragma once

#include <QVariant>

namespace orvalt {

/// A dataset's row filter: one field that must exceed a whole number, as in "cod_conc > 0".
class Filter {
public:
    /// Throws if the text has another form.
    explicit Filter(const QString& text);

    const QString& fieldName() const { return m_fieldName; }

    /// A field without a value passes no filter.
    bool accepts(const QVariant& value) const { return value.isValid() && value.toLongLong() > m_bound; }

private:
    QString m_fieldName;
    qlonglong m_bound = 0;
};

} // namespace orvalt
