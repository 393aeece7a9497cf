/*
 * Sets up a throwaway PostgreSQL cluster and talks to it through libpq. The constructor prepares
 * the folder, runs initdb, starts the server, and only then loads the tables, the sample data and
 * the role script, since these need a live connection. crash() and start() work on the same data
 * folder, so committed data survives a restart.
 */
#include "support/servers/PostgresCluster.h"

#include <QFile>
#include <libpq-fe.h>

#include <csignal>
#include <grp.h>
#include <unistd.h>

namespace orvalt::test {
namespace {

/// PostgreSQL refuses to run as root.
constexpr uid_t kNobody = 65534;

void leaveRoot()
{
    // The checkout may be closed to that user.
    if (chdir("/") != 0)
        _exit(EXIT_FAILURE);
    // Groups go first and the user last: after setuid() the process no longer has the right to
    // change its groups. Without root the first test fails and nothing changes.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
        _exit(EXIT_FAILURE);
}

QString postgresProgram(const QString& name)
{
    static const QString folder = runProgram("pg_config", {"--bindir"}).output.trimmed();
    return folder + u'/' + name;
}

} // namespace

PostgresSession::PostgresSession(const QString& uri)
    : m_connection(PQconnectdb(qUtf8Printable(uri)), &PQfinish)
{
    // PQconnectdb() hands back a connection object even when it fails, so only the status tells.
    // The member already owns it, and PQfinish() still runs when this throws.
    if (PQstatus(m_connection.get()) != CONNECTION_OK)
        throw std::runtime_error(PQerrorMessage(m_connection.get()));
}

QString PostgresSession::execute(const QString& sql)
{
    const std::unique_ptr<PGresult, decltype(&PQclear)> result(
        PQexec(m_connection.get(), qUtf8Printable(sql)), &PQclear);
    // A null result from PQexec() also counts as PGRES_FATAL_ERROR here.
    if (PQresultStatus(result.get()) == PGRES_FATAL_ERROR)
        throw std::runtime_error(PQerrorMessage(m_connection.get()));
    return PQntuples(result.get()) > 0 ? PQgetvalue(result.get(), 0, 0) : "";
}

// Not TMPDIR: a socket's path must be short, and another user may have to reach it.
PostgresCluster::PostgresCluster()
    : m_folder("/tmp/orvalt-postgres-XXXXXX")
    , m_postgres(m_folder.filePath("log"), SIGQUIT)
{
    if (!m_folder.isValid() ||
        (geteuid() == 0 && chown(QFile::encodeName(m_folder.path()), kNobody, kNobody) != 0))
        throw std::runtime_error("Cannot make a folder for PostgreSQL");

    runProgram(postgresProgram("initdb"),
               {"--pgdata", m_folder.filePath("data"), "--username=admin", "--auth=trust", "--encoding=UTF8",
                "--locale=C.UTF-8", "--no-sync"},
               {}, &leaveRoot)
        .require();
    start();
    runProgram(serverProgram(), {"init", "--database", adminUri(), "--sample"}).require();
    execute(contentsOf(ORVALT_ROLE_SCRIPT));
}

void PostgresCluster::crash()
{
    m_postgres.stop(SIGQUIT);
}

void PostgresCluster::start()
{
    // Containers have little room in /dev/shm.
    m_postgres.start(postgresProgram("postgres"),
                     {"-D", m_folder.filePath("data"), "-k", m_folder.path(), "--port=5432",
                      "--listen_addresses=", "--shared_buffers=16MB", "--dynamic_shared_memory_type=mmap"},
                     "ready to accept connections", &leaveRoot);
}

QString PostgresCluster::uriOf(const QString& role) const
{
    // A host that is a folder path makes libpq use the socket in it. The port then only names the
    // file, .s.PGSQL.5432, so clusters in different folders can share the number.
    return QString("postgresql://%1@/postgres?host=%2&port=5432").arg(role, m_folder.path());
}

} // namespace orvalt::test
