#pragma once

#include "platform/db/DataSource.h"

#include <QAbstractTableModel>

namespace orvalt {

/// Shows a data source's records to an item view, straight from the dataset's own cells. A column's
/// title is its field's display label, and the current record carries a mark in the row header.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    DataSetModel(DataSource* source, QObject* parent);

    /// Fixes the columns. Until then there is one for each field of the dataset.
    void setColumns(const QStringList& fieldNames);
    /// None if the dataset has no field of the column's name.
    const Field* fieldOf(int column) const { return m_fields.value(column); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void reload();
    void refreshCurrentRecord();
    void retitle(Field* field);

    DataSource* m_source;
    QStringList m_fieldNames;
    QList<QPointer<Field>> m_fields;
    int m_rowCount = 0;
    int m_markedRow = 0;
};

} // namespace orvalt
