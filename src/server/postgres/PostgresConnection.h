#pragma once

#include "server/Database.h"

#include <libpq-fe.h>

#include <map>
#include <memory>

class QDeadlineTimer;

namespace orvalt::server {

/// A libpq connection that speaks in row sets. No call waits much beyond kStatementTimeLimit: it drops
/// the connection instead, and isUsable() tells.
class PostgresConnection {
public:
    explicit PostgresConnection(const QString& uri);

    /// Runs one statement. It goes by the extended protocol, in which PostgreSQL refuses a second one.
    RowSet run(const QString& sql, Values values = {});

    /// Has PostgreSQL read the statement and resolve its names, without running it. Gives its columns.
    QList<protocol::Column> describe(const QString& sql, Values values);

    /// Runs a constant statement on integers, in one round trip from the second time on.
    RowSet runPrepared(const char* sql, Values integers);

    /// Runs several of the server's own statements.
    void runScript(const char* sql);

    /// Ends the transaction, or else the connection.
    void rollBack() noexcept;

    /// See Database::isUsable().
    bool isUsable() const;
    /// See Database::isStuck().
    bool isStuck() const;

private:
    RowSet collect(int sent);
    void awaitResult(const QDeadlineTimer& deadline);

    /// Null once dropped, which libpq takes as a connection that has failed.
    std::unique_ptr<PGconn, decltype(&PQfinish)> m_connection{nullptr, &PQfinish};
    /// The same, once it has fallen silent. It is kept open only to learn when its backend is done.
    std::unique_ptr<PGconn, decltype(&PQfinish)> m_abandoned{nullptr, &PQfinish};
    std::map<const char*, std::string> m_preparedNames;
};

} // namespace orvalt::server
