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
constexpr sqlite3_int64 kHeapLimit = 16 * kAnswerSizeLimit;

int allowIfAmong(std::span<const char* const> names, const char* name)
{
    const auto matches = [name](const char* listed) { return sqlite3_stricmp(listed, name) == 0; };
    return std::any_of(names.begin(), names.end(), matches) ? SQLITE_OK : SQLITE_DENY;
}

} // namespace

SqliteSandbox::SqliteSandbox(sqlite3* connection)
    : m_connection(connection)
{
    // Installed once and switched by m_deadline: each new authorizer would expire the prepared statements.
    sqlite3_set_authorizer(connection, &authorize, this);
    sqlite3_progress_handler(connection, kStepsBetweenClockChecks, &isOverdue, this);
    sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, kAnswerSizeLimit);
    sqlite3_limit(connection, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, kPatternLimit);
    // One row of many large values is built before its size can be counted.
    sqlite3_hard_heap_limit64(kHeapLimit);
    // Otherwise a misspelt "column" would be answered as a text.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
}

RowSet SqliteSandbox::run(const protocol::Query& query)
{
    m_deadline.emplace(kStatementTimeLimit);
    const auto leave = qScopeGuard([this] { m_deadline.reset(); });

    SqliteStatement statement(m_connection, query.commandText.toUtf8().constData());
    // VACUUM never consults the authorizer.
    if (!statement.isQuery())
        throw refusedStatement("no es una lectura");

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
