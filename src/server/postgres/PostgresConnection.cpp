/*
 * Sends statements with libpq's asynchronous calls and waits for the answers with poll, so that a
 * deadline holds even if the database falls silent. The public methods bind their values, send,
 * and pass the send's return code to collect(), which reads results up to the null one that ends
 * the answer, keeps the last rows and throws the failure that PostgreSQL reported. When an answer
 * cannot be read to its end, m_connection becomes null: later sends then fail and isUsable() is
 * false. A silent connection moves to m_abandoned instead of closing, and isStuck() watches it
 * there.
 */
#include "server/postgres/PostgresConnection.h"

#include "server/postgres/PostgresResult.h"
#include "server/postgres/PostgresTypes.h"

#include <QDeadlineTimer>
#include <QScopeGuard>

#include <optional>
#include <poll.h>
#include <vector>

namespace orvalt::server {
namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

/// PostgreSQL cancels a slow statement itself; this is for when it has stopped answering at all.
constexpr auto kSilenceLimit = kStatementTimeLimit + std::chrono::seconds(5);

/// Values as libpq takes them.
struct Bound {
    // Fills three parallel lists, with one entry for each value; an invalid QVariant gets a null
    // pointer, which libpq sends as NULL. The pointers lead into the byte arrays of `storage`,
    // whose characters stay where they are when the list grows. A Bound must outlive the call that
    // sends it.
    explicit Bound(Values values)
    {
        for (const QVariant& value : values) {
            // The widest types, so that 40000 is merely unequal to any smallint.
            const bool isDouble = value.typeId() == QMetaType::Double;
            types.push_back(isInteger(value) ? oid::kInt8 : isDouble ? oid::kFloat8 : oid::kInferred);
            storage.append(textForm(value));
            texts.push_back(value.isValid() ? storage.last().constData() : nullptr);
        }
    }

    int count() const { return static_cast<int>(types.size()); }

    std::vector<Oid> types;
    QByteArrayList storage;
    std::vector<const char*> texts;
};

// A wait of 0 looks without sleeping. A closed or failed socket counts as readable, since poll
// reports those unasked; a time-out or an interrupted poll gives false.
bool isReadable(int socket, int waitMs)
{
    pollfd watched{.fd = socket, .events = POLLIN};
    return poll(&watched, 1, waitMs) > 0;
}

} // namespace

PostgresConnection::PostgresConnection(const QString& uri)
{
    // The URI overrides what stands before it, and is overridden by what follows. The keep-alive tells a
    // host that has vanished from a backend that is stuck.
    const QByteArray target = uri.toUtf8();
    const char* keys[] = {"connect_timeout",
                          "keepalives_idle",
                          "tcp_user_timeout",
                          "application_name",
                          "dbname",
                          "client_encoding",
                          nullptr};
    const char* values[] = {"5", "30", "60000", "orvalt-server", target.constData(), "UTF8", nullptr};
    // The 1 has libpq expand `dbname` as a URI, at its place in the list.
    m_connection.reset(PQconnectdbParams(keys, values, 1));
    if (PQstatus(m_connection.get()) != CONNECTION_OK)
        throw databaseFailed(QString(PQerrorMessage(m_connection.get())).section(u'\n', 0, 0));
    // By default libpq prints the notices to stderr.
    PQsetNoticeProcessor(
        m_connection.get(), [](void*, const char*) {}, nullptr);
}

RowSet PostgresConnection::run(const QString& sql, Values values)
{
    const Bound bound(values);
    return collect(PQsendQueryParams(m_connection.get(), sql.toUtf8().constData(), bound.count(),
                                     bound.types.data(), bound.texts.data(), nullptr, nullptr, 0));
}

QList<protocol::Column> PostgresConnection::describe(const QString& sql, Values values)
{
    // The values matter only for their types here. Each preparation replaces the unnamed statement
    // before it, so none pile up in the session.
    const Bound bound(values);
    collect(
        PQsendPrepare(m_connection.get(), "", sql.toUtf8().constData(), bound.count(), bound.types.data()));
    return collect(PQsendDescribePrepared(m_connection.get(), "")).columns;
}

RowSet PostgresConnection::runPrepared(const char* sql, Values integers)
{
    const Bound bound(integers);
    // The map compares addresses, not texts: callers must pass the same constant each time, and
    // never reuse its memory for another statement.
    auto prepared = m_preparedNames.find(sql);
    if (prepared == m_preparedNames.end()) {
        const std::string name = std::to_string(m_preparedNames.size());
        // The types are fixed for every later call, so they do not depend on the first values.
        const std::vector<Oid> types(integers.size(), oid::kInt8);
        collect(PQsendPrepare(m_connection.get(), name.c_str(), sql, bound.count(), types.data()));
        // Recorded only once PostgreSQL has accepted the statement; after a failure the next call
        // prepares it again. The first name is "0", the next "1".
        prepared = m_preparedNames.emplace(sql, name).first;
    }
    return collect(PQsendQueryPrepared(m_connection.get(), prepared->second.c_str(), bound.count(),
                                       bound.texts.data(), nullptr, nullptr, 0));
}

void PostgresConnection::runScript(const char* sql)
{
    collect(PQsendQuery(m_connection.get(), sql));
}

void PostgresConnection::rollBack() noexcept
{
    // Scope guards call this, possibly while another exception is under way. If the rollback
    // fails, the state of the transaction is unknown, so the connection goes.
    try {
        runScript("rollback");
    } catch (const std::exception&) {
        m_connection.reset();
    }
}

bool PostgresConnection::isUsable() const
{
    // An idle connection has nothing to read, unless the database has closed it.
    return PQtransactionStatus(m_connection.get()) == PQTRANS_IDLE &&
           !isReadable(PQsocket(m_connection.get()), 0);
}

bool PostgresConnection::isStuck() const
{
    // True until the abandoned socket has something to read, be it a late answer or the end of the
    // connection.
    return m_abandoned && !isReadable(PQsocket(m_abandoned.get()), 0);
}

RowSet PostgresConnection::collect(int sent)
{
    // With an answer half read the connection is of no further use.
    auto drop = qScopeGuard([this] { m_connection.reset(); });
    if (!sent)
        throw databaseFailed("se perdió la conexión");

    const QDeadlineTimer deadline(kSilenceLimit);
    RowSet rows;
    std::optional<ServerError> failure;
    // libpq takes no new command until PQgetResult() has returned null, so a failure is kept while
    // the loop reads on. A script gives one result for each statement, all under the same
    // deadline.
    for (;;) {
        awaitResult(deadline);
        const Result result(PQgetResult(m_connection.get()), &PQclear);
        if (!result)
            break;
        if (PQresultStatus(result.get()) == PGRES_FATAL_ERROR)
            failure = failureOfResult(result.get());
        else
            rows = rowsOfResult(result.get());
    }
    // The answer is read to its end, so a refused statement leaves the connection open. An
    // exception inside the loop, such as for too large an answer, closes it.
    drop.dismiss();

    if (failure)
        throw ServerError(*failure);
    return rows;
}

void PostgresConnection::awaitResult(const QDeadlineTimer& deadline)
{
    while (PQisBusy(m_connection.get())) {
        if (deadline.hasExpired()) {
            // The move leaves m_connection null, so the guard in collect() has nothing to close
            // and the socket stays open.
            m_abandoned = std::move(m_connection);
            throw databaseFailed("no responde");
        }
        // If nothing came, the loop goes round and checks the deadline again.
        if (isReadable(PQsocket(m_connection.get()), deadline.remainingTime()) &&
            !PQconsumeInput(m_connection.get()))
            throw databaseFailed("se perdió la conexión");
    }
}

} // namespace orvalt::server
