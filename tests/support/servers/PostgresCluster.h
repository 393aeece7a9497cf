#pragma once

#include "support/servers/Processes.h"

#include <QTemporaryDir>

struct pg_conn;

namespace orvalt::test {

/// A libpq connection, for looking at the database or getting in the server's way.
class PostgresSession {
public:
    explicit PostgresSession(const QString& uri);

    /// Runs the statements; gives the first cell of the last one's answer, if any. Throws on failure.
    QString execute(const QString& sql);

private:
    std::shared_ptr<pg_conn> m_connection;
};

/// A PostgreSQL cluster of one's own, set up as an administrator would: the tables, the sample data and
/// the role of db/postgresql-role.sql. It listens only on a socket in its own private folder.
class PostgresCluster {
public:
    PostgresCluster();

    /// For the server's restricted role.
    QString uri() const { return uriOf("orvalt"); }

    /// For the superuser.
    QString adminUri() const { return uriOf("admin"); }

    /// PostgresSession::execute(), as the superuser.
    QString execute(const QString& sql) const { return PostgresSession(adminUri()).execute(sql); }

    /// Ends the cluster without a checkpoint: the next start() has to recover from the log.
    void crash();
    void start();

private:
    QString uriOf(const QString& role) const;

    QTemporaryDir m_folder;
    Daemon m_postgres;
};

} // namespace orvalt::test
