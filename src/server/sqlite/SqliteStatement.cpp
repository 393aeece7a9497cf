/*
 * Compiles one SQL statement, binds values by position, steps it to its end and gathers the cells
 * row after row in one flat list. The constructor takes the column types from the table
 * declarations and remembers the columns that have none. SQLite types each value by itself, so
 * run() settles those columns only after the last row. Failures are read from the connection,
 * which keeps just its latest error, so no other call on it may come between.
 */
#include "server/sqlite/SqliteStatement.h"

#include "protocol/DateTimeText.h"

#include <QScopeGuard>
#include <sqlite3.h>

namespace orvalt::server {
namespace {

using protocol::ColumnType;

/// A declared type is free text in SQLite. The first fragment found in it decides; without any it is text.
constexpr std::pair<const char*, ColumnType> kDeclaredTypes[] = {
    {"smallint", ColumnType::SmallInt}, {"int", ColumnType::Integer},   {"doub", ColumnType::Float},
    {"real", ColumnType::Float},        {"floa", ColumnType::Float},    {"numeric", ColumnType::Float},
    {"time", ColumnType::DateTime},     {"date", ColumnType::DateTime}, {"bytea", ColumnType::Blob},
    {"blob", ColumnType::Blob},
};

ColumnType declaredType(const char* declaration)
{
    // An expression has no declaration, and the null pointer then makes an empty array that
    // matches no fragment. The table's order counts: "SMALLINT" also contains "int", so the longer
    // fragment has to come first. "BIGINT" gives Integer, "TIMESTAMP" DateTime and "VARCHAR(20)"
    // Text.
    const QByteArray lowered = QByteArray(declaration).toLower();
    for (const auto& [fragment, type] : kDeclaredTypes) {
        if (lowered.contains(fragment))
            return type;
    }
    return ColumnType::Text;
}

/// Gives an expression's column the narrowest type that holds all of its cells.
void settleType(RowSet& rows, int column)
{
    // The first type found in any cell wins, so the order is what makes the result hold them all.
    // Cells 1, 2.5 and null give Float, and the 1 becomes 1.0. With no rows, or nulls alone,
    // nothing is found and the column stays Text.
    constexpr std::pair<QMetaType::Type, ColumnType> kWidestFirst[] = {
        {QMetaType::QByteArray, ColumnType::Blob},
        {QMetaType::QString, ColumnType::Text},
        {QMetaType::Double, ColumnType::Float},
        {QMetaType::LongLong, ColumnType::Integer},
    };
    const qsizetype width = rows.columns.size();
    for (const auto& [held, type] : kWidestFirst) {
        bool found = false;
        // Stepping by the row width stays within the column: of three columns, column 1 has its
        // cells at 1, 4 and 7.
        for (qsizetype at = column; !found && at < rows.cells.size(); at += width)
            found = rows.cells[at].typeId() == held;
        if (!found)
            continue;

        rows.columns[column].type = type;
        for (qsizetype at = column; at < rows.cells.size(); at += width) {
            // Nulls stay invalid variants, the form in which cell() returns them.
            if (rows.cells[at].isValid())
                rows.cells[at].convert(QMetaType(held));
        }
        return;
    }
}

ColumnType typeOfStorage(int storage)
{
    switch (storage) {
    case SQLITE_INTEGER:
        return ColumnType::Integer;
    case SQLITE_FLOAT:
        return ColumnType::Float;
    case SQLITE_BLOB:
        return ColumnType::Blob;
    // This is SQLITE_TEXT, because cell() has already returned for SQLITE_NULL.
    default:
        return ColumnType::Text;
    }
}

QString textOf(sqlite3_value* value, AnswerSize& size)
{
    // The text must be fetched before its length: fetching may convert the value, and the length
    // is that of the converted form. A stored number 12 becomes "12", with 2 bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const int bytes = sqlite3_value_bytes(value);
    size.addCell(bytes);
    return QString::fromUtf8(text, bytes);
}

} // namespace

void SqliteStatement::Finalize::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

SqliteStatement::SqliteStatement(sqlite3* connection, const char* sql)
    : m_connection(connection)
    , m_statement(prepareNext(sql))
{
    // The first call moved sql past the statement it compiled, so the second sees what follows.
    // Blank space or a comment compiles to a null statement without an error. So "SELECT 1;"
    // passes, while an empty text and "SELECT 1; SELECT 2" are refused.
    if (!m_statement || prepareNext(sql))
        throw refusedStatement("no es una sola sentencia");

    for (int column = 0; column < sqlite3_column_count(m_statement.get()); ++column) {
        const char* declaration = sqlite3_column_decltype(m_statement.get(), column);
        m_columns.append({sqlite3_column_name(m_statement.get(), column), declaredType(declaration)});
        if (!declaration)
            m_expressions << column;
    }
}

bool SqliteStatement::isQuery() const
{
    // Each test excludes something else: a plain INSERT has no columns, INSERT ... RETURNING has
    // columns but writes, and EXPLAIN has columns and writes nothing, yet describes the statement
    // instead of running it.
    return !m_columns.isEmpty() && sqlite3_stmt_readonly(m_statement.get()) &&
           !sqlite3_stmt_isexplain(m_statement.get());
}

QStringList SqliteStatement::parameterNames() const
{
    QStringList names;
    // SQLite counts parameters from 1. A name used twice in the text has one number, so it is
    // listed once and takes one value.
    for (int place = 1; place <= sqlite3_bind_parameter_count(m_statement.get()); ++place)
        names << QString(sqlite3_bind_parameter_name(m_statement.get(), place)).mid(1);
    return names;
}

RowSet SqliteStatement::run(Values values)
{
    // The reset also runs when binding or stepping throws, and ends the statement's hold on the
    // database. It keeps the bindings, so a later run with fewer values would still see the old
    // ones.
    const auto release = qScopeGuard([this] { sqlite3_reset(m_statement.get()); });
    int place = 0;
    for (const QVariant& value : values)
        bind(++place, value);

    RowSet rows{.columns = m_columns};
    rows.cells.reserve(m_columns.size());
    AnswerSize size;
    int outcome = SQLITE_ROW;
    while ((outcome = sqlite3_step(m_statement.get())) == SQLITE_ROW) {
        for (int column = 0; column < m_columns.size(); ++column)
            rows.cells.append(cell(column, size));
    }
    // The exception is built before the guard resets the statement, so it describes the failed
    // step.
    if (outcome != SQLITE_DONE)
        throw lastSqliteFailure(m_connection);

    for (const int column : std::as_const(m_expressions))
        settleType(rows, column);
    return rows;
}

SqliteStatement::Handle SqliteStatement::prepareNext(const char*& sql) const
{
    // Stays null when the text holds no statement, which the constructor relies on.
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_connection, sql, -1, &statement, &sql) != SQLITE_OK)
        throw lastSqliteFailure(m_connection);
    return Handle(statement);
}

void SqliteStatement::bind(int place, const QVariant& value)
{
    sqlite3_stmt* statement = m_statement.get();
    int outcome = SQLITE_OK;
    if (isInteger(value)) {
        outcome = sqlite3_bind_int64(statement, place, value.toLongLong());
    } else if (!value.isValid()) {
        outcome = sqlite3_bind_null(statement, place);
    } else if (value.typeId() == QMetaType::Double) {
        outcome = sqlite3_bind_double(statement, place, value.toDouble());
    } else {
        // Whatever is neither integer, null nor double travels as text. SQLITE_TRANSIENT makes
        // SQLite copy the bytes, since this array is gone before the statement is stepped.
        const QByteArray text = textForm(value);
        outcome = sqlite3_bind_text(statement, place, text.constData(), text.size(), SQLITE_TRANSIENT);
    }
    if (outcome != SQLITE_OK)
        throw lastSqliteFailure(m_connection);
}

QVariant SqliteStatement::cell(int column, AnswerSize& size) const
{
    sqlite3_value* value = sqlite3_column_value(m_statement.get(), column);
    // Read before any conversion, after which SQLite no longer vouches for the type.
    const int storage = sqlite3_value_type(value);
    if (storage == SQLITE_NULL) {
        size.addCell(0);
        return {};
    }

    // An expression's cell follows its own storage, a table column's cell its declared type. The
    // number 3 in a REAL column therefore comes out as 3.0, while "abc" in an INTEGER column
    // leaves the switch and ends in the exception.
    switch (m_expressions.contains(column) ? typeOfStorage(storage) : m_columns[column].type) {
    case ColumnType::Text:
        return textOf(value, size);
    case ColumnType::DateTime: {
        // A stamp that another tool left unreadable must not keep the record from opening.
        const QDateTime time = protocol::parseDateTime(textOf(value, size));
        return time.isValid() ? time : QVariant();
    }
    case ColumnType::Blob: {
        // An empty blob gives a null pointer and 0 bytes. The result is an empty array in a valid
        // variant, which stays distinct from a null cell.
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
        size.addCell(sqlite3_value_bytes(value));
        return QByteArray(bytes, sqlite3_value_bytes(value));
    }
    case ColumnType::Float:
        size.addCell(0);
        if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)
            return sqlite3_value_double(value);
        break;
    case ColumnType::SmallInt:
    case ColumnType::Integer:
        size.addCell(0);
        if (storage == SQLITE_INTEGER)
            return sqlite3_value_int64(value);
        break;
    }
    // SQLite would make 0 of "abc" and 1 of 1.5: a code that nobody chose.
    throw databaseFailed(
        QString("la columna %1 guarda un valor que no es de su tipo").arg(m_columns[column].name));
}

ServerError lastSqliteFailure(sqlite3* connection)
{
    // Both duplicates also count as SQLITE_CONSTRAINT, so they must be picked out here, before the
    // switch would report them as a refused value.
    const int extended = sqlite3_extended_errcode(connection);
    if (extended == SQLITE_CONSTRAINT_PRIMARYKEY || extended == SQLITE_CONSTRAINT_UNIQUE)
        return duplicateRecord();

    const QString reason = sqlite3_errmsg(connection);
    switch (sqlite3_errcode(connection)) {
    case SQLITE_ERROR:
    case SQLITE_AUTH:
    case SQLITE_MISMATCH:
        return refusedStatement(reason);
    case SQLITE_CONSTRAINT:
        return refusedValue(reason);
    // Reported when a running statement is stopped from outside, as by a progress handler.
    case SQLITE_INTERRUPT:
        return tookTooLong();
    case SQLITE_TOOBIG:
    case SQLITE_NOMEM:
        return answerTooLarge();
    case SQLITE_BUSY:
        return databaseLocked();
    case SQLITE_READONLY:
        return {
            ServerError::Kind::Unavailable,
            extended == SQLITE_READONLY_DBMOVED
                ? "No se puede guardar: el archivo de la base de datos fue reemplazado o eliminado. Hay que reiniciar el programa que lo tiene abierto."
                : "No se puede guardar: no hay permiso para escribir en el archivo de la base de datos o en su carpeta."};
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return damagedDatabase();
    default:
        return databaseFailed(reason);
    }
}

ServerError damagedDatabase()
{
    return {ServerError::Kind::Unavailable, "El archivo está dañado o no es una base de datos."};
}

} // namespace orvalt::server
