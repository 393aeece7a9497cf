/*
 * Serves the server's database interface from one PostgresConnection, whose session gets fixed
 * settings before its first use. Reads go through prepared statements, a client's command text
 * through the sandbox, and writes through transact(), which hands this object to the work as its
 * Transaction and commits only if the work returns. A URI is checked for a password before any
 * connection is made. vetPostgres() uses a short-lived connection of its own to examine the role
 * and the locale.
 */
#include "server/postgres/PostgresDatabase.h"

#include "server/postgres/PostgresSandbox.h"

#include <QScopeGuard>

namespace orvalt::server {
namespace {

using Kind = ServerError::Kind;

// Whatever the cluster's defaults are, this is what the server relies on.
constexpr char kSettings[] = R"(
    set statement_timeout = %1;
    set lock_timeout = %2;
    set idle_in_transaction_session_timeout = %1;
    set synchronous_commit = on;
    set standard_conforming_strings = on;
    set datestyle = iso;
    set bytea_output = hex;
    set extra_float_digits = 1;
    -- Reading along the key gives a lookup without ORDER BY the order of the codes, as on SQLite.
    set enable_seqscan = off;
    set enable_bitmapscan = off;
    -- Those two inflate the cost of a plan that has no such choice, which would set off the compiler.
    set jit = off;
)";

// Returns its own argument, so the reference is good only as long as the caller's string.
const QString& withoutPassword(const QString& uri)
{
    // libpq's own message about a malformed URI would quote it.
    const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(
        PQconninfoParse(uri.toUtf8().constData(), nullptr), &PQconninfoFree);
    if (!options)
        throw ServerError(Kind::BadRequest, "La dirección de PostgreSQL está mal escrita.");

    for (const PQconninfoOption* option = options.get(); option->keyword; ++option) {
        // libpq lists the options it knows, with a null `val` for those that are not set. Matching
        // the end of the keyword covers `sslpassword` as well as `password`.
        if (option->val && QByteArrayView(option->keyword).endsWith("password")) {
            throw ServerError(
                Kind::BadRequest,
                "La dirección de PostgreSQL no debe llevar la contraseña: use ~/.pgpass, PGPASSFILE o PGPASSWORD.");
        }
    }
    return uri;
}

class PostgresDatabase final : public Database, private Transaction {
public:
    explicit PostgresDatabase(const QString& uri)
        : m_connection(withoutPassword(uri))
    {
        // The first arg() fills both places of %1. PostgreSQL reads these bare numbers as
        // milliseconds, so the two limits must be counted in that unit.
        runScript(
            qPrintable(QString(kSettings).arg(kStatementTimeLimit.count()).arg(kLockTimeLimit.count())));
    }

    RowSet read(const char* select, Values values) override
    {
        return m_connection.runPrepared(select, values);
    }

    RowSet runCommandText(const protocol::Query& query) override { return runInSandbox(m_connection, query); }

    void transact(const std::function<void(Transaction&)>& work) override
    {
        // At this level a writer that waited for a row sees what the other one committed.
        runScript("begin isolation level read committed read write");
        // Set only after BEGIN has succeeded. It acts if the work or the commit throws; should the
        // rollback fail as well, the connection is dropped.
        auto rollBack = qScopeGuard([this] { m_connection.rollBack(); });
        work(*this);
        runScript("commit");
        rollBack.dismiss();
    }

    bool isUsable() const override { return m_connection.isUsable(); }
    bool isStuck() const override { return m_connection.isStuck(); }

private:
    RowSet run(const QString& sql, Values values) override { return m_connection.run(sql, values); }
    // The clause is appended to the text, so the select must be able to end in it: no closing
    // semicolon, DISTINCT or GROUP BY.
    RowSet lock(const QString& select, Values values) override { return run(select + " for update", values); }
    void runScript(const char* sql) override { m_connection.runScript(sql); }

    PostgresConnection m_connection;
};

} // namespace

bool isPostgresUri(const QString& text)
{
    return text.startsWith(u"postgresql://") || text.startsWith(u"postgres://");
}

std::unique_ptr<Database> openPostgres(const QString& uri)
{
    return std::make_unique<PostgresDatabase>(uri);
}

QStringList vetPostgres(const QString& uri)
{
    PostgresConnection connection(withoutPassword(uri));
    // The condition filters a single row made without a table: true gives one row, false or null
    // gives none.
    const auto holds = [&](const QString& condition) {
        return connection.run("select 1 where " + condition).rowCount() > 0;
    };

    // A role counts as a member of itself, so one test finds both a superuser and a role that
    // could become one with SET ROLE.
    if (holds("exists (select from pg_roles where rolsuper and pg_has_role(session_user, oid, 'member'))")) {
        throw ServerError(
            Kind::BadRequest,
            "El servidor no trabaja como superusuario de PostgreSQL: use el rol que crea postgresql-role.sql.");
    }

    QStringList warnings;
    if (holds("has_function_privilege('set_config(text, text, boolean)', 'execute')"))
        warnings
            << "El rol puede llamar funciones que una consulta no debería usar: aplique postgresql-role.sql.";
    // Under the C locale upper() changes ASCII letters only: 'ñ' stays 'ñ' and the condition
    // holds.
    if (holds("upper('ñ') <> 'Ñ'"))
        warnings
            << "Con la configuración regional de esta base de datos, las búsquedas distinguen «ñ» de «Ñ» y «á» de «Á».";
    return warnings;
}

} // namespace orvalt::server
