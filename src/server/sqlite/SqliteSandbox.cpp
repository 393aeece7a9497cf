#include "server/sqlite/SqliteSandbox.h"

#include "server/sqlite/SqliteStatement.h"

#include <QScopeGuard>
#include <sqlite3.h>

#include <algorithm>

namespace orvalt::server {
namespace {

// SQLite cannot interrupt a function while it runs, and some take quadratic time (instr, replace, glob)
// or reach outside the database (load_extension, fts3_tokenizer). These are the ones a query needs.
constexpr const char* kFunctions[] = {
    "abs", "avg", "coalesce", "count", "date",  "datetime", "ifnull", "length",    "like", "lower", "ltrim",
    "max", "min", "nullif",   "round", "rtrim", "substr",   "sum",    "substring", "trim", "upper"};

constexpr int kStepsBetweenClockChecks = 1000;
constexpr int kPatternLimit = 256;
constexpr int kLikeTextLimit = 4096;
constexpr sqlite3_int64 kHeapLimit = 16 * kAnswerSizeLimit;
// Bits of SQLite's mask of optimisations, which its header does not name.
constexpr unsigned kQueryFlattener = 0x1;
constexpr unsigned kPushDown = 0x1000;

int allowIfAmong(std::span<const char* const> names, const char* name)
{
    const auto matches = [name](const char* listed) { return sqlite3_stricmp(listed, name) == 0; };
    return std::any_of(names.begin(), names.end(), matches) ? SQLITE_OK : SQLITE_DENY;
}

/// SQLite's LIKE, which takes the pattern's length times the text's, with a bound on both.
void boundedLike(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    const auto text = [&](int at) {
        return reinterpret_cast<const char*>(sqlite3_value_text(arguments[at]));
    };
    if (!text(0) || !text(1) || (count == 3 && !text(2)))
        return;

    const QList<uint> escape = count == 3 ? QString(text(2)).toUcs4() : QList<uint>{0};
    if (sqlite3_value_bytes(arguments[0]) > kPatternLimit ||
        sqlite3_value_bytes(arguments[1]) > kLikeTextLimit)
        sqlite3_result_error(context, "LIKE sobre un texto demasiado largo", -1);
    else if (escape.size() != 1)
        sqlite3_result_error(context, "ESCAPE debe ser un solo carácter", -1);
    else
        sqlite3_result_int(context, sqlite3_strlike(text(0), text(1), escape.first()) == 0);
}

void refuseTrimOfCharacters(sqlite3_context* context, int, sqlite3_value**)
{
    sqlite3_result_error(context, "trim solo admite un argumento", -1);
}

/// Where kTables and their indexes begin in the file.
QVariantList rootPagesOfTables(sqlite3* connection)
{
    const RowSet schema = SqliteStatement(connection, "select tbl_name, rootpage from sqlite_master").run({});
    QVariantList pages;
    for (qsizetype row = 0; row < schema.rowCount(); ++row) {
        if (allowIfAmong(kTables, schema.cell(row, 0).toByteArray()) == SQLITE_OK)
            pages << schema.cell(row, 1);
    }
    return pages;
}

/// The authorizer is not asked about the columns of a NATURAL or USING join, but the compiled program shows
/// all that a statement opens.
void requireOpensOnly(const QVariantList& rootPages, sqlite3* connection, const QByteArray& text)
{
    enum Column { Opcode = 1, RootPage = 3, DatabaseNumber = 4 };

    const RowSet program = SqliteStatement(connection, ("explain " + text).constData()).run({});
    for (qsizetype step = 0; step < program.rowCount(); ++step) {
        const QString opcode = program.cell(step, Opcode).toString();
        const bool opens = opcode == u"OpenRead" || opcode == u"ReopenIdx";
        const bool ours =
            program.cell(step, DatabaseNumber) == 0 && rootPages.contains(program.cell(step, RootPage));
        if (opcode == u"VOpen" || (opens && !ours))
            throw refusedStatement("lee otra tabla");
    }
}

} // namespace

SqliteSandbox::SqliteSandbox(sqlite3* connection)
    : m_connection(connection)
{
    // Installed once and switched by m_deadline: each new authorizer would expire the prepared statements.
    sqlite3_set_authorizer(connection, &authorize, this);
    sqlite3_progress_handler(connection, kStepsBetweenClockChecks, &isOverdue, this);
    sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, kAnswerSizeLimit);
    // The authorizer sees a function's name only, and these forms of the admitted ones are quadratic.
    const auto replace = [connection](const char* name, int arguments, auto* function) {
        sqlite3_create_function(connection, name, arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                function, nullptr, nullptr);
    };
    for (const int arguments : {2, 3})
        replace("like", arguments, &boundedLike);
    for (const char* name : {"trim", "ltrim", "rtrim"})
        replace(name, 2, &refuseTrimOfCharacters);
    // One row of many large values is built before its size can be counted.
    sqlite3_hard_heap_limit64(kHeapLimit);
    // These two paste one subquery's expressions into another's, past the limit on their depth: a short text
    // that uses one many times over would overflow the stack.
    sqlite3_test_control(SQLITE_TESTCTRL_OPTIMIZATIONS, connection, kQueryFlattener | kPushDown);
    // Otherwise a misspelt "column" would be answered as a text.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
}

RowSet SqliteSandbox::run(const protocol::Query& query)
{
    // First, because it also brings the connection up to date with the schema.
    const QVariantList rootPages = rootPagesOfTables(m_connection);

    m_deadline.emplace(kStatementTimeLimit);
    const auto leave = qScopeGuard([this] { m_deadline.reset(); });

    const QByteArray text = query.commandText.toUtf8();
    SqliteStatement statement(m_connection, text.constData());
    // VACUUM never consults the authorizer.
    if (!statement.isQuery())
        throw refusedStatement("no es una lectura");
    requireOpensOnly(rootPages, m_connection, text);

    QVariantList values;
    for (const QString& name : statement.parameterNames())
        values << paramValue(query, name);
    return statement.run(values);
}

int SqliteSandbox::authorize(void* self, int action, const char* table, const char* name, const char*,
                             const char*)
{
    if (!static_cast<SqliteSandbox*>(self)->m_deadline)
        return SQLITE_OK;

    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_READ:
        return allowIfAmong(kTables, table);
    case SQLITE_FUNCTION:
        return allowIfAmong(kFunctions, name);
    default:
        return SQLITE_DENY;
    }
}

int SqliteSandbox::isOverdue(void* self)
{
    const auto& deadline = static_cast<SqliteSandbox*>(self)->m_deadline;
    return deadline && deadline->hasExpired();
}

} // namespace orvalt::server
