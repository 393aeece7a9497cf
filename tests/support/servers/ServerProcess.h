#pragma once

#include "protocol/RemoteServer.h"
#include "server/http/Descriptor.h"
#include "support/servers/Processes.h"

#include <QTemporaryDir>

namespace orvalt::test {

/// Writes a fresh self-signed certificate for 127.0.0.1 only, and its key.
void makeCertificate(const QString& certFile, const QString& keyFile);

/// A real orvalt-server on loopback, with one user, running from construction on.
class ServerProcess {
public:
    enum class Security { Plain, Tls };

    /// `database` is a SQLite file or a PostgreSQL URI, and has its tables.
    explicit ServerProcess(QString database, Security security = Security::Plain);

    static QString user() { return "nomina"; }
    QString password() const { return m_password; }
    QString loginsFile() const { return m_folder.filePath("logins"); }

    /// The port stays the same across restarts.
    int port() const { return m_port; }
    QString url() const;
    /// Empty without TLS.
    QString caFile() const;

    /// A new session of that user.
    std::unique_ptr<protocol::AppServer> signIn() const;

    /// Sends the signal and waits for the end; start() brings the server back.
    Outcome stop(int signal) { return m_server.stop(signal); }
    void start();

    qint64 pid() const { return m_server.pid(); }

private:
    QString m_database;
    Security m_security;
    QString m_password;
    QTemporaryDir m_folder;
    server::Descriptor m_reservation;
    int m_port;
    Daemon m_server;
};

} // namespace orvalt::test
