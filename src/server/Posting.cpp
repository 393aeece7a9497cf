/*
 * Turns one client change into at most one insert or update of nm_lirfo, inside a single
 * transaction. The table's own column list is read first; the cells sent are checked against it
 * and brought to the form that lockRow gives to stored cells, so that plain equality can decide
 * what follows. Both paths lock the company's row before they judge it, and write nothing if it
 * already shows the change. The refusals made here are thrown before the statement that writes.
 */
#include "server/Posting.h"

#include "protocol/DateTimeText.h"

#include <algorithm>
#include <limits>

namespace orvalt::server {
namespace {

using protocol::Column;
using protocol::ColumnType;
using Kind = ServerError::Kind;

/// Cells by the table's own column names, in the form in which they are compared and stored.
using Row = QVariantMap;

constexpr char kKey[] = "cod_empr";
constexpr char kAuthor[] = "act_usua";
// In characters. Only the signed-in user's name is cut to this; an author that the change names is
// not.
constexpr qsizetype kAuthorWidth = 8;

ServerError badChange(const char* message, const QString& column)
{
    return {Kind::BadRequest, QString(message).arg(column)};
}

// Dates become text, so that two spellings of one moment compare equal. Any type other than
// DateTime and Text is held to a 16-bit integer: 32767 passes, 32768 is refused.
QVariant storedForm(const Column& column, const QVariant& value)
{
    // An invalid value passes for every column type; checkedRow then insists on one for the key
    // alone.
    if (!value.isValid())
        return {};

    const bool isText = value.typeId() == QMetaType::QString;
    if (column.type == ColumnType::DateTime) {
        const QDateTime time = isText ? protocol::parseDateTime(value.toString()) : value.toDateTime();
        if (!time.isValid())
            throw badChange("El valor de «%1» debe ser una fecha con su hora.", column.name);
        return protocol::dateTimeText(time);
    }
    if (column.type == ColumnType::Text) {
        if (!isText)
            throw badChange("El valor de «%1» debe ser un texto.", column.name);
        return value;
    }

    using Code = std::numeric_limits<qint16>;
    // isInteger must come first: a text such as "abc" would convert to 0 and pass the range check.
    if (!isInteger(value) || value.toLongLong() < Code::min() || value.toLongLong() > Code::max())
        throw badChange("El valor de «%1» debe ser un número entero entre -32768 y 32767.", column.name);
    return value.toLongLong();
}

/// The client's names end here: only names that the table itself reports ever reach a statement.
Row checkedRow(const QList<Column>& columns, const QVariantMap& sent)
{
    Row row;
    for (auto cell = sent.begin(); cell != sent.end(); ++cell) {
        const auto column = std::find_if(columns.begin(), columns.end(), [&](const Column& candidate) {
            return candidate.name.compare(cell.key(), Qt::CaseInsensitive) == 0;
        });
        if (column == columns.end())
            throw badChange("La tabla nm_lirfo no tiene la columna «%1».", cell.key());
        const QString name = column->name.toLower();
        // COD_EMPR and cod_empr are two keys in `sent` but one column here; without this check the
        // later would silently replace the earlier.
        if (row.contains(name))
            throw badChange("El cambio repite la columna «%1».", name);
        row[name] = storedForm(*column, cell.value());
    }
    // Catches an absent key and an invalid one alike. An update's original values pass through
    // here too.
    if (!row.value(kKey).isValid())
        throw badChange("Falta el valor de «%1».", kKey);
    return row;
}

/// Locks the company's row and gives it as a client would have read it; empty if there is none.
Row lockRow(Transaction& transaction, const QVariant& company)
{
    const RowSet found = transaction.lock("select * from nm_lirfo where cod_empr = $1", {&company, 1});
    Row row;
    // The row count is part of the condition so that no cell of an empty result is read.
    for (qsizetype at = 0; found.rowCount() > 0 && at < found.columns.size(); ++at) {
        const QVariant& cell = found.cell(0, at);
        row[found.columns[at].name.toLower()] =
            cell.typeId() == QMetaType::QDateTime ? protocol::dateTimeText(cell.toDateTime()) : cell;
    }
    return row;
}

/// The cells of `row` that `other` does not show.
Row differences(Row row, const Row& other)
{
    // A column missing from `other` reads as an invalid value, so {a: 1, b: invalid} less {a: 1}
    // leaves nothing. Cells found only in `other` are not reported, so the order of the arguments
    // matters.
    row.removeIf([&](const Row::iterator& cell) { return cell.value() == other.value(cell.key()); });
    return row;
}

void insert(Transaction& transaction, Row values, const QVariant& author)
{
    values[kAuthor] = author;
    if (const Row stored = lockRow(transaction, values[kKey]); !stored.isEmpty()) {
        // The stored row has every column, so one that holds a value the change does not name also
        // counts as a difference.
        if (differences(stored, values).isEmpty())
            return;
        throw duplicateRecord();
    }

    QStringList places;
    for (qsizetype place = 1; place <= values.size(); ++place)
        places << QString("$%1").arg(place);
    // QMap gives keys and values in the same order, which is what pairs each column with its $n.
    const QVariantList cells = values.values();
    transaction.run(
        QString("insert into nm_lirfo (%1) values (%2)").arg(values.keys().join(u','), places.join(u',')),
        cells);
}

void update(Transaction& transaction, const Row& original, const Row& values, const QVariant& author)
{
    for (auto cell = values.begin(); cell != values.end(); ++cell) {
        if (!original.contains(cell.key()))
            throw badChange("Falta el valor que se leyó de «%1».", cell.key());
    }

    if (values[kKey] != original[kKey])
        throw badChange("No se puede cambiar el valor de «%1».", kKey);

    const Row stored = lockRow(transaction, original[kKey]);
    // Compared before `original`, so that a repeated post succeeds. If a cell was read as 1 and is
    // to become 2, a stored 2 leaves nothing to do, a stored 1 is updated and a stored 3 is a
    // conflict.
    Row pending = differences(values, stored);
    if (pending.isEmpty())
        return;
    if (!differences(original, stored).isEmpty()) {
        throw ServerError(
            Kind::Conflict,
            "Otro usuario modificó el registro después de que usted lo leyó. Cancele y refresque para ver sus cambios.");
    }

    // Added after the test for an empty change, so that the default author alone never causes a
    // write.
    pending[kAuthor] = author;
    QStringList assignments;
    for (auto cell = pending.begin(); cell != pending.end(); ++cell)
        assignments << QString("%1 = $%2").arg(cell.key()).arg(assignments.size() + 1);
    // The key goes last: two pending cells take $1 and $2, and the key is $3, the size of the
    // list.
    const QVariantList cells = pending.values() << original[kKey];
    transaction.run(
        QString("update nm_lirfo set %1 where cod_empr = $%2").arg(assignments.join(u',')).arg(cells.size()),
        cells);
}

} // namespace

void postRecord(Database& database, const protocol::Change& change, const QString& user)
{
    database.transact([&](Transaction& transaction) {
        // Matches no row; only the column descriptions are wanted.
        const QList<Column> columns = transaction.run("select * from nm_lirfo where 1 = 0", {}).columns;
        const Row values = checkedRow(columns, change.values);
        // The default serves only if the column is absent: an act_usua sent without a value counts
        // as named.
        const QVariant author = values.value(kAuthor, user.left(kAuthorWidth));
        if (change.kind == protocol::Change::Kind::Insert)
            insert(transaction, values, author);
        else
            update(transaction, checkedRow(columns, change.original), values, author);
    });
}

} // namespace orvalt::server
