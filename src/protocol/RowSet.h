#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace orvalt::protocol {

/// A cell is an invalid QVariant (no value) or holds, in this order of types: qlonglong, qlonglong,
/// double, QString, QDateTime (local time), QByteArray.
enum class ColumnType { SmallInt, Integer, Float, Text, DateTime, Blob };

struct Column {
    QString name;
    ColumnType type = ColumnType::Text;
};

/// The answer of a provider. It has its columns even when it has no row.
struct RowSet {
    QList<Column> columns;
    QVariantList cells; ///< Row after row, in one block.

    qsizetype rowCount() const { return columns.isEmpty() ? 0 : cells.size() / columns.size(); }
    const QVariant& cell(qsizetype row, qsizetype column) const
    {
        return cells[row * columns.size() + column];
    }
};

} // namespace orvalt::protocol
