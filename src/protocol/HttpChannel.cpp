#include "protocol/HttpChannel.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QUrl>
#include <httplib.h>

#include <csignal>

namespace orvalt::protocol {
namespace {

using Kind = ServerError::Kind;

constexpr std::chrono::seconds kConnectTimeLimit{5};
// Longer than the server's own limits, so that its more telling message arrives first.
constexpr std::chrono::seconds kAnswerTimeLimit{20};

/// Writing to a closed connection raises SIGPIPE. How that is handled is the host's affair, so the signal
/// is only held back on this thread, and swallowed.
class SigpipeGuard {
public:
    SigpipeGuard()
    {
        sigemptyset(&m_sigpipe);
        sigaddset(&m_sigpipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &m_sigpipe, &m_previous);
    }

    ~SigpipeGuard()
    {
        const timespec noWait{};
        sigtimedwait(&m_sigpipe, nullptr, &noWait);
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }

    Q_DISABLE_COPY_MOVE(SigpipeGuard)

private:
    sigset_t m_sigpipe{};
    sigset_t m_previous{};
};

bool isLoopback(const std::string& host)
{
    in_addr address{};
    return host == "localhost" || host == "::1" ||
           (inet_pton(AF_INET, host.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET);
}

std::unique_ptr<httplib::ClientImpl> tlsClient(const std::string& host, int port, const QString& caFile)
{
    auto client = std::make_unique<httplib::SSLClient>(host, port);
    client->enable_server_certificate_verification(true);
    if (!caFile.isEmpty())
        client->set_ca_cert_path(QFile::encodeName(caFile).toStdString());
    SSL_CTX_set_min_proto_version(client->ssl_context(), TLS1_2_VERSION);

    // httplib's own check of the name accepts a common name even where the certificate lists other names.
    X509_VERIFY_PARAM* checks = SSL_CTX_get0_param(client->ssl_context());
    if (X509_VERIFY_PARAM_set1_ip_asc(checks, host.c_str()) != 1)
        X509_VERIFY_PARAM_set1_host(checks, host.c_str(), host.size());
    return client;
}

std::unique_ptr<httplib::ClientImpl> clientFor(const RemoteAddress& address)
{
    const QUrl url(address.url, QUrl::StrictMode);
    const bool secure = url.scheme() == u"https";
    const std::string host = url.host(QUrl::FullyEncoded).toStdString();
    // The address is not quoted: someone may have written a password into it.
    if (!url.isValid() || (!secure && url.scheme() != u"http") || host.empty() || !url.userInfo().isEmpty() ||
        url.path().size() > 1)
        throw ServerError(Kind::BadRequest,
                          "La dirección del servidor debe tener la forma https://equipo:puerto.");

    if (secure)
        return tlsClient(host, url.port(443), address.caFile);
    if (!isLoopback(host)) {
        throw ServerError(Kind::BadRequest,
                          "Fuera de este equipo la conexión debe ir cifrada: use una dirección https://.");
    }
    return std::make_unique<httplib::ClientImpl>(host, url.port(80));
}

const char* messageFor(httplib::Error error)
{
    switch (error) {
    case httplib::Error::SSLLoadingCerts:
        return "No se pueden leer los certificados de confianza para conectar con %1.";
    case httplib::Error::SSLServerVerification:
        return "El certificado del servidor %1 no es de confianza o no corresponde a ese nombre.";
    case httplib::Error::SSLConnection:
        return "No se pudo establecer una conexión cifrada con el servidor %1.";
    default:
        return "El servidor de aplicaciones %1 no responde. Inténtelo de nuevo.";
    }
}

} // namespace

HttpChannel::HttpChannel(const RemoteAddress& address)
    : m_url(address.url)
    , m_client(clientFor(address))
{
    m_client->set_keep_alive(true);
    // httplib writes head and body apart; without this the body waits for a delayed acknowledgement.
    m_client->set_tcp_nodelay(true);
    m_client->set_url_encode(false);
    m_client->set_connection_timeout(kConnectTimeLimit);
    m_client->set_read_timeout(kAnswerTimeLimit);
    m_client->set_write_timeout(kAnswerTimeLimit);
}

HttpChannel::~HttpChannel()
{
    // Closing a TLS connection writes to it.
    const SigpipeGuard guard;
    m_client.reset();
}

wire::Answer HttpChannel::post(const std::string& path, const QString& token, const std::string& body,
                               QStringView ifItArrived)
{
    const SigpipeGuard guard;
    m_client->set_bearer_token_auth(token.toStdString());
    bool mayHaveArrived = false;
    const auto send = [&] {
        httplib::Result result = m_client->Post(path, body, "application/json");
        mayHaveArrived |= result.error() == httplib::Error::Read || result.error() == httplib::Error::Write;
        return result;
    };

    const bool wasConnected = m_client->is_socket_open();
    const QDeadlineTimer soon(kConnectTimeLimit);
    httplib::Result result = send();
    // That the server has closed a kept connection may only show when it is used.
    if (!result && wasConnected && !soon.hasExpired())
        result = send();

    if (!result && mayHaveArrived && !ifItArrived.isEmpty())
        throw ServerError(Kind::Unavailable,
                          QString("El servidor de aplicaciones %1 no responde. %2").arg(m_url, ifItArrived));
    if (!result)
        throw ServerError(Kind::Unavailable, QString(messageFor(result.error())).arg(m_url));
    return {result->status, std::move(result->body)};
}

} // namespace orvalt::protocol
