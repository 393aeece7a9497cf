/*
 * Converts values to a field's type, and gives them back as text. A field keeps no value itself: a
 * read asks the dataset for the cell at a record and the field's index, and a write converts first
 * and then hands the result to DataSet::write. A refused conversion throws, so that write is not
 * reached.
 */
#include "platform/db/Field.h"

#include "platform/db/DataSet.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <limits>

namespace orvalt {
namespace {

QString plainText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
        // The shortest form has just the digits that read back as the same number: 0.1 stays "0.1"
        // and 3.0 becomes "3".
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(u"dd/MM/yyyy HH:mm:ss");
    case QMetaType::QByteArray:
        return {};
    default:
        return value.toString();
    }
}

template <typename Integer>
qlonglong toInteger(const Field& field, const QVariant& value)
{
    using Limits = std::numeric_limits<Integer>;
    bool ok = false;
    // The way through text refuses what a direct conversion would round: 2.5 becomes "2.5" and
    // fails, while 3.0 becomes "3" and passes. The range is then checked for the field's own type,
    // so 32768 fails for a SmallInt although it fits the qlonglong returned.
    const qlonglong number = plainText(value).toLongLong(&ok);
    if (!ok || number < Limits::min() || number > Limits::max())
        throw field.notOfType(
            value, QStringLiteral("un número entero entre %1 y %2").arg(Limits::min()).arg(Limits::max()));
    return number;
}

} // namespace

Field::Field(DataSet& dataSet, qsizetype index, FieldDef definition)
    : QObject(&dataSet)
    , m_dataSet(dataSet)
    , m_index(index)
    , m_definition(std::move(definition))
    , m_displayLabel(m_definition.name)
{
    setObjectName(dataSet.objectName() + name());
}

bool Field::isNumeric() const
{
    return type() == FieldType::SmallInt || type() == FieldType::Integer || type() == FieldType::Float;
}

void Field::setDisplayLabel(const QString& label)
{
    if (std::exchange(m_displayLabel, label) != label)
        emit m_dataSet.fieldRelabelled(this);
}

const QVariant& Field::value() const
{
    return valueAt(m_dataSet.recordIndex());
}

QString Field::text() const
{
    return plainText(value());
}

const QVariant& Field::valueAt(qsizetype record) const
{
    return m_dataSet.cell(record, m_index);
}

QString Field::textAt(qsizetype record) const
{
    return plainText(valueAt(record));
}

void Field::setValue(const QVariant& value)
{
    m_dataSet.write(*this, converted(value));
}

void Field::setText(const QString& text)
{
    // In a text field spaces are a value; in a field of another type spaces alone mean no value.
    const bool blank = type() == FieldType::Text ? text.isEmpty() : text.trimmed().isEmpty();
    setValue(blank ? QVariant() : QVariant(text));
}

ConversionError Field::notOfType(const QVariant& value, const QString& expected) const
{
    // Whole pages can be pasted into an edit.
    constexpr qsizetype kQuoteLimit = 40;
    QString quoted = plainText(value).simplified();
    if (quoted.size() > kQuoteLimit)
        quoted = quoted.left(kQuoteLimit) + u'…';
    return ConversionError(QStringLiteral("«%1» no es un valor válido para %2: debe ser %3.")
                               .arg(quoted, displayLabel().trimmed(), expected));
}

QVariant Field::converted(const QVariant& value) const
{
    if (!value.isValid())
        return {};

    switch (type()) {
    case FieldType::SmallInt:
        return toInteger<qint16>(*this, value);
    case FieldType::Integer:
        return toInteger<qint64>(*this, value);
    case FieldType::Float: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        // The texts "inf" and "nan" convert without an error, so ok alone would let them in.
        if (!ok || !std::isfinite(number))
            throw notOfType(value, QStringLiteral("un número"));
        return number;
    }
    case FieldType::DateTime:
        if (!value.toDateTime().isValid())
            throw notOfType(value, QStringLiteral("una fecha"));
        return value.toDateTime();
    case FieldType::Blob:
        return value.toByteArray();
    case FieldType::Text:
        break;
    }

    QString text = plainText(value);
    // A text that is too long is cut, not refused. The size counts UTF-16 units, so the cut can
    // fall inside a surrogate pair: with size 3, two letters and an emoji take four units, and the
    // half left of the emoji is dropped too.
    if (m_definition.size > 0 && text.size() > m_definition.size) {
        text.truncate(m_definition.size);
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

} // namespace orvalt
