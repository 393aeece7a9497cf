#include "server/postgres/PostgresSandbox.h"

#include "server/postgres/Placeholders.h"

#include <QScopeGuard>

namespace orvalt::server {
namespace {

// Every role may read the system catalogues. But parsing a statement locks each relation that it names,
// and the system's own have the identifiers below 16384.
constexpr char kLockedCatalogues[] =
    "select 1 from pg_lock_status() where pid = pg_backend_pid() and relation < 16384";

// Only a query can stand inside FROM: no COMMIT, SET, DO or COPY. The running sum makes PostgreSQL fail,
// with program_limit_exceeded, before it sends the row that would take the answer beyond its limit.
constexpr char kEnclosure[] = R"(
    select %1
    from (select *, sum(octet_length((answer.*)::text) + %2) over (rows unbounded preceding)
          from (%4
          ) as answer) as sized (%1, size)
    where '' = repeat('x', case when size > %3 then 2147483647 else 0 end))";

QString enclosed(const QString& select, qsizetype width)
{
    // The text's own column names may repeat, or be those of the enclosure.
    QStringList aliases;
    for (qsizetype column = 0; column < width; ++column)
        aliases << QString("c%1").arg(column);
    return QString(kEnclosure)
        .arg(aliases.join(u','), QString::number(width * AnswerSize::kEmptyCell),
             QString::number(kAnswerSizeLimit), select);
}

} // namespace

RowSet runInSandbox(PostgresConnection& connection, const protocol::Query& query)
{
    const NumberedText text = numberPlaceholders(query.commandText);
    QVariantList values;
    for (const QString& name : text.names)
        values << paramValue(query, name);

    connection.runScript("begin read only");
    const auto rollBack = qScopeGuard([&] { connection.rollBack(); });

    // A text that is a statement by itself cannot close the enclosure's parenthesis.
    const QList<protocol::Column> columns = connection.describe(text.sql, values);
    if (columns.isEmpty())
        throw refusedStatement("no es una lectura");
    if (connection.runPrepared(kLockedCatalogues, {}).rowCount() > 0)
        throw refusedStatement("lee los catálogos del sistema");
    return {columns, connection.run(enclosed(text.sql, columns.size()), values).cells};
}

} // namespace orvalt::server
