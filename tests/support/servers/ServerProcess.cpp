/*
 * Runs orvalt-server as a child process on the loopback interface. The constructor reserves a
 * port, registers the one user with a random password, makes a certificate if TLS is wanted, and
 * starts the server. After stop(), start() brings it back with the same port, database and logins,
 * so url() and the password stay valid.
 */
#include "support/servers/ServerProcess.h"

#include <QUuid>

#include <csignal>
#include <netinet/in.h>

namespace orvalt::test {
namespace {

/// Binds the socket to a free port without listening. The server may share that port, but while it is
/// down the system gives it to no test running alongside.
int reservePort(int socket)
{
    // The address leaves the port at 0, so bind() picks a free one and getsockname() reads it
    // back.
    const int on = 1;
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("Cannot reserve a port");
    // The port comes in network byte order: the bytes 9C 40 mean 40000, which a little-endian
    // machine would read as 16540.
    return ntohs(address.sin_port);
}

} // namespace

void makeCertificate(const QString& certFile, const QString& keyFile)
{
    // The common name is a trap for a client that falls back on it.
    runProgram("openssl",
               {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-noenc",
                "-days", "2", "-subj", "/CN=localhost", "-addext",
                "subjectAltName=IP:127.0.0.1,DNS:orvalt.invalid", "-out", certFile, "-keyout", keyFile})
        .require();
}

// Members are built in the order of their declaration: the folder before the log path in it, the
// socket before its port. Destruction runs backwards, so the server is gone before the port is
// released and the folder removed.
ServerProcess::ServerProcess(QString database, Security security)
    : m_database(std::move(database))
    , m_security(security)
    , m_password(QUuid::createUuid().toString(QUuid::Id128))
    , m_reservation(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    , m_port(reservePort(m_reservation.get()))
    , m_server(m_folder.filePath("log"), SIGKILL)
{
    // The password goes in through standard input, which keeps it off the command line.
    runProgram(serverProgram(), {"add-user", user(), "--logins", loginsFile()}, m_password.toUtf8())
        .require();
    if (security == Security::Tls)
        makeCertificate(caFile(), m_folder.filePath("key.pem"));
    start();
}

QString ServerProcess::url() const
{
    return QString("%1://127.0.0.1:%2").arg(m_security == Security::Tls ? "https" : "http").arg(m_port);
}

QString ServerProcess::caFile() const
{
    // The certificate is self-signed, so one file serves both as the server's --cert and as the
    // client's CA file.
    return m_security == Security::Tls ? m_folder.filePath("cert.pem") : QString();
}

std::unique_ptr<protocol::AppServer> ServerProcess::signIn() const
{
    return protocol::signIn({url(), caFile()}, user(), m_password);
}

void ServerProcess::start()
{
    QStringList arguments{"serve",
                          "--database",
                          m_database,
                          "--logins",
                          loginsFile(),
                          "--listen",
                          QString("127.0.0.1:%1").arg(m_port)};
    if (m_security == Security::Tls)
        arguments << "--cert" << caFile() << "--key" << m_folder.filePath("key.pem");
    // The server has to print this text with the very same URL; otherwise start() waits out
    // kPatienceMs and throws.
    m_server.start(serverProgram(), arguments, "Listo en " + url());
}

} // namespace orvalt::test
