#pragma once

#include "platform/Event.h"

#include <QObject>
#include <QVariant>

namespace orvalt {

class DataSet;

enum class FieldType { SmallInt, Integer, Float, Text, DateTime, Blob };

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0; ///< The most characters that a text holds; 0 for no limit.
    bool required = false;
    bool calculated = false;
};

/// One column of a dataset, and its value in the current record. An invalid QVariant is "no value".
class Field : public QObject {
    Q_OBJECT

public:
    const FieldDef& definition() const { return m_definition; }
    const QString& name() const { return m_definition.name; }
    FieldType type() const { return m_definition.type; }
    bool isCalculated() const { return m_definition.calculated; }
    bool isNumeric() const;

    /// The field's name until it is given a label.
    const QString& displayLabel() const { return m_displayLabel; }
    void setDisplayLabel(const QString& label);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    /// No value while the dataset is closed or empty.
    const QVariant& value() const;
    bool isNull() const { return !value().isValid(); }
    int toInt() const { return value().toInt(); }
    /// Numbers come as plain digits, with neither grouping nor exponent.
    QString text() const;

    /// Reads any record without moving the dataset. The record being edited gives its unposted value.
    const QVariant& valueAt(qsizetype record) const;
    QString textAt(qsizetype record) const;

    /// Converts, validates and stores a value in the record being edited. If one of these fails, the
    /// field keeps its old value. An empty text is no value.
    void setValue(const QVariant& value);
    void setText(const QString& text);

    /// The value in this field's type. Throws ConversionError rather than wrap or round a number.
    QVariant converted(const QVariant& value) const;
    /// The error that tells the clerk what the value should have been, such as "una fecha".
    ConversionError notOfType(const QVariant& value, const QString& expected) const;

    int Tag = 0;

    /// Raised before a value is stored. Meanwhile the field reads as the proposed value.
    Event<Field&> onValidate;

private:
    friend class DataSet;
    Field(DataSet& dataSet, qsizetype index, FieldDef definition);

    DataSet& m_dataSet;
    qsizetype m_index;
    FieldDef m_definition;
    QString m_displayLabel;
    bool m_visible = true;
};

} // namespace orvalt
