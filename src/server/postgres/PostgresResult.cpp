/*
 * Turns libpq's results in text form into row sets, and failed ones into the server's own errors.
 * rowsOfResult() maps each column's type identifier to a protocol type, which then decides how
 * toCell() converts the column's cells; failureOfResult() chooses an error by SQLSTATE. Both only
 * borrow the result, which remains the caller's to clear.
 */
#include "server/postgres/PostgresResult.h"

#include "protocol/DateTimeText.h"
#include "server/postgres/PostgresTypes.h"

namespace orvalt::server {
namespace {

using protocol::ColumnType;

/// An error may quote a value of any length.
constexpr qsizetype kReasonLimit = 300;

ColumnType columnType(Oid type)
{
    switch (type) {
    case oid::kInt2:
        return ColumnType::SmallInt;
    case oid::kInt4:
    case oid::kInt8:
        return ColumnType::Integer;
    case oid::kFloat4:
    case oid::kFloat8:
    case oid::kNumeric:
        return ColumnType::Float;
    case oid::kDate:
    case oid::kTimestamp:
    case oid::kTimestampTz:
        return ColumnType::DateTime;
    case oid::kBytea:
        return ColumnType::Blob;
    // Types without a case, such as boolean and uuid, pass as the text that PostgreSQL prints.
    default:
        return ColumnType::Text;
    }
}

QVariant toCell(const QByteArray& text, ColumnType type)
{
    switch (type) {
    case ColumnType::SmallInt:
    case ColumnType::Integer:
        return text.toLongLong();
    case ColumnType::Float: {
        // NaN, an infinity and a numeric beyond a double's range have no form in JSON.
        bool fits = false;
        const double number = text.toDouble(&fits);
        return fits && qIsFinite(number) ? number : QVariant();
    }
    case ColumnType::DateTime: {
        // "infinity" is a timestamp too.
        const QDateTime time = protocol::parseDateTime(text);
        return time.isValid() ? time : QVariant();
    }
    case ColumnType::Blob:
        // This relies on the session's `bytea_output = hex`: `\xff00` loses its first two
        // characters and gives the bytes FF 00.
        return QByteArray::fromHex(text.mid(qstrlen("\\x")));
    case ColumnType::Text:
        break;
    }
    return QString::fromUtf8(text);
}

} // namespace

RowSet rowsOfResult(const PGresult* result)
{
    RowSet rows;
    const int width = PQnfields(result);
    for (int column = 0; column < width; ++column)
        rows.columns.append({PQfname(result, column), columnType(PQftype(result, column))});

    AnswerSize size;
    for (int row = 0; row < PQntuples(result); ++row) {
        for (int column = 0; column < width; ++column) {
            // The array borrows the result's memory, and toCell() makes the copy. Counting the
            // size in between stops too large an answer before its next cell is converted.
            const auto text =
                QByteArray::fromRawData(PQgetvalue(result, row, column), PQgetlength(result, row, column));
            size.addCell(text.size());
            // PQgetvalue() gives an empty string for NULL too, so only PQgetisnull() tells the two
            // apart.
            rows.cells.append(PQgetisnull(result, row, column) ? QVariant()
                                                               : toCell(text, rows.columns[column].type));
        }
    }
    return rows;
}

ServerError failureOfResult(const PGresult* result)
{
    const QByteArray state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    // Failures that libpq raises itself, such as a lost connection, carry no SQLSTATE.
    if (state.isEmpty())
        return databaseFailed("se perdió la conexión");

    const char* message = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    // The limit counts bytes, and a missing message gives an empty reason.
    const QString reason = QString::fromUtf8(message, qstrnlen(message, kReasonLimit));
    const auto among = [&](std::initializer_list<const char*> prefixes) {
        return std::any_of(prefixes.begin(), prefixes.end(),
                           [&](const char* prefix) { return state.startsWith(prefix); });
    };

    // Five characters name one condition, two a whole class, and the first match wins. Single
    // codes must therefore precede their class: 57014 comes before 57, 53400 before 53 and 23505
    // before 23.
    if (among({"57014"})) // query_canceled
        return tookTooLong();
    if (among({"54000", "53400"})) // program_limit_exceeded, configuration_limit_exceeded
        return answerTooLarge();
    if (among({"55P03", "40"})) // lock_not_available, transaction rollback
        return databaseLocked();
    if (among({"23505"})) // unique_violation
        return duplicateRecord();
    if (among({"22", "23"})) // data exception, integrity constraint violation
        return refusedValue(reason);
    if (among({"080", "53", "57", "58", "XX"})) // connection, resources, operator, system, internal
        return databaseFailed(reason);
    // Whatever is left is put down to the statement, such as 42P01 for an unknown table. 08P01, a
    // protocol violation, also ends here, as it does not begin with 080.
    return refusedStatement(reason);
}

} // namespace orvalt::server
