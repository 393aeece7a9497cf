#include "server/postgres/PostgresSandbox.h"

#include "server/postgres/Placeholders.h"

#include <QScopeGuard>

namespace orvalt::server {
namespace {

// Every role may read the system catalogues. But parsing a statement locks each relation that it names,
// and the system's own have the identifiers below 16384.
constexpr char kLockedCatalogues[] =
    "select 1 from pg_lock_status() where pid = pg_backend_pid() and relation < 16384";

// Only a query can stand inside FROM: no COMMIT, SET, DO or COPY. The condition fails with
// program_limit_exceeded on an oversized row, which libpq would otherwise have to receive whole.
constexpr char kEnclosure[] =
    "select * from (%2\n) as answer "
    "where '' = repeat('x', case when octet_length((answer.*)::text) > %1 then 2147483647 else 0 end)";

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
    connection.parse(text.sql, values);
    if (connection.runPrepared(kLockedCatalogues, {}).rowCount() > 0)
        throw refusedStatement("lee los catálogos del sistema");
    return connection.run(QString(kEnclosure).arg(QString::number(kAnswerSizeLimit), text.sql), values);
}

} // namespace orvalt::server
