/*
 * Adapts the dataset behind a DataSource to Qt's table model. reload() caches the fields and the
 * row count whenever the rows are replaced, while cell texts are read from the fields on demand. A
 * dataChanged signal just moves the mark and refreshes the current record's row.
 */
#include "platform/ui/DataSetModel.h"

#include "platform/ui/Icons.h"

namespace orvalt {

DataSetModel::DataSetModel(DataSource* source, QObject* parent)
    : QAbstractTableModel(parent)
    , m_source(source)
{
    connect(source, &DataSource::rowsReplaced, this, &DataSetModel::reload);
    connect(source, &DataSource::dataChanged, this, &DataSetModel::refreshCurrentRecord);
    connect(source, &DataSource::fieldRelabelled, this, &DataSetModel::retitle);
    reload();
}

void DataSetModel::setColumns(const QStringList& fieldNames)
{
    m_fieldNames = fieldNames;
    reload();
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_fields.size();
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    // A column without a field yields null here and shows blank cells.
    const Field* field = fieldOf(index.column());
    if (field && role == Qt::DisplayRole)
        return field->textAt(index.row());
    if (field && role == Qt::TextAlignmentRole)
        return (Qt::AlignVCenter | (field->isNumeric() ? Qt::AlignRight : Qt::AlignLeft)).toInt();
    return {};
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return role == Qt::DecorationRole && section == m_markedRow ? icon(Glyph::Next) : QVariant();
    const Field* field = fieldOf(section);
    return field && role == Qt::DisplayRole ? field->displayLabel() : QVariant();
}

void DataSetModel::reload()
{
    beginResetModel();
    const DataSet* dataSet = m_source->dataSet();
    m_fields.clear();
    // A name that is not found keeps its place as null. With A, X and B, where X is missing, B is
    // still column 2.
    for (const QString& name : std::as_const(m_fieldNames))
        m_fields << (dataSet ? dataSet->findField(name) : nullptr);
    if (dataSet && m_fieldNames.isEmpty())
        m_fields = {dataSet->fields().begin(), dataSet->fields().end()};
    m_rowCount = dataSet ? dataSet->recordCount() : 0;
    m_markedRow = 0;
    endResetModel();
}

void DataSetModel::refreshCurrentRecord()
{
    // The row count is 0 if the last reload() found no dataset, so this also guards the
    // dereference below; without columns there would be no valid index to announce.
    if (m_rowCount == 0 || m_fields.isEmpty())
        return;
    // Both the old and the new row need their headers repainted: moving from row 3 to row 5 clears
    // the mark on 3 and draws it on 5.
    const int previous = std::exchange(m_markedRow, m_source->dataSet()->recordIndex());
    emit headerDataChanged(Qt::Vertical, previous, previous);
    emit headerDataChanged(Qt::Vertical, m_markedRow, m_markedRow);
    emit dataChanged(index(m_markedRow, 0), index(m_markedRow, columnCount() - 1));
}

void DataSetModel::retitle(Field* field)
{
    if (const int column = m_fields.indexOf(field); column >= 0)
        emit headerDataChanged(Qt::Horizontal, column, column);
}

} // namespace orvalt
