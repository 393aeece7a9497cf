/*
 * Creates the tables from the schema script, and checks that a database has their columns. The
 * check builds the same schema in an in-memory SQLite database and compares column names table by
 * table; types are not compared.
 */
#include "server/Schema.h"

#include "server/Scripts.h"
#include "server/sqlite/SqliteDatabase.h"

#include <algorithm>

namespace orvalt::server {
namespace {

QStringList columnNames(Database& database, const char* table)
{
    QStringList names;
    try {
        const RowSet empty = database.runCommandText({QString("select * from %1 where 1 = 0").arg(table)});
        for (const protocol::Column& column : empty.columns)
            names << column.name;
    } catch (const ServerError& failure) {
        // The statement is fixed, so a BadRequest is put down to the table itself; other kinds of
        // failure pass through unchanged.
        if (failure.kind() != ServerError::Kind::BadRequest)
            throw;
        throw ServerError(ServerError::Kind::Unavailable,
                          QString("Falta la tabla %1, o no hay permiso para leerla.").arg(table));
    }
    return names;
}

} // namespace

bool createTables(Database& database, Contents contents)
{
    bool sampled = false;
    database.transact([&](Transaction& transaction) {
        transaction.runScript(kSchemaScript);
        const auto isEmpty = [&](const char* table) {
            return transaction.run(QString("select 1 from %1 limit 1").arg(table), {}).rowCount() == 0;
        };
        // The script has to run first, since the probes need the tables to exist. Without a
        // request for sample data no table is probed.
        sampled =
            contents == Contents::Sample && std::all_of(std::begin(kTables), std::end(kTables), isEmpty);
        if (sampled)
            transaction.runScript(kSampleDataScript);
    });
    return sampled;
}

void requireTables(Database& database)
{
    // The schema file is the one list of the columns, and an engine is its best reader.
    const auto reference = openSqliteInMemory();
    createTables(*reference, Contents::Empty);

    for (const char* table : kTables) {
        const QStringList present = columnNames(database, table);
        for (const QString& column : columnNames(*reference, table)) {
            // Letter case is ignored, and extra columns in the database are accepted.
            if (!present.contains(column, Qt::CaseInsensitive)) {
                throw ServerError(ServerError::Kind::Unavailable,
                                  QString("A la tabla %1 le falta la columna %2.").arg(table, column));
            }
        }
    }
}

} // namespace orvalt::server
