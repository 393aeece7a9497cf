#pragma once

#include "framework/Criteria.h"
#include "platform/db/Field.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace orvalt {

/// Asks for a comparison and a value for each field. It does not close on a value of the wrong type.
class CriteriaDialog : public QDialog {
    Q_OBJECT

public:
    CriteriaDialog(const QList<const Field*>& fields, QString dateFormat, QWidget* parent);

    /// Once accepted: a criterion for each field that the clerk filled in.
    const QList<Criterion>& criteria() const { return m_criteria; }

    void accept() override;

private:
    struct Row {
        const Field* field;
        QComboBox* comparison;
        QLineEdit* value;
    };

    Row createRow(const Field& field, QWidget* parent) const;
    QList<Criterion> readCriteria() const;
    QVariant valueOf(const Row& row) const;

    QString m_dateFormat;
    QList<Row> m_rows;
    QList<Criterion> m_criteria;
};

} // namespace orvalt
