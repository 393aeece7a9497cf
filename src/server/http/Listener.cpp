/*
 * Opens a listening socket, with TLS if a certificate is given, and runs serveConnection for each
 * accepted client on a thread of its own. The thread owns its Client; the list in run(), which
 * only the accepting thread touches, keeps a weak pointer and a future. When the list is crowded,
 * the oldest client that has neither signed in nor is awaiting an answer is disconnected. The
 * `stop` descriptor ends the accept loop and is passed on to every connection, and leaving run()
 * waits for their threads.
 */
#include "server/http/Listener.h"

#include "server/http/HttpConnection.h"

#include <QFile>
#include <QUrl>
#include <openssl/ssl.h>

#include <future>
#include <list>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>

namespace orvalt::server {
namespace {

using protocol::ServerError;

// With the database's connections this stays below the usual limit of 1024 open files.
constexpr size_t kConnectionLimit = 960;
// From here on each newcomer displaces a stranger, whose thread takes a moment to end.
constexpr size_t kCrowded = kConnectionLimit - 64;
// When accepting fails for lack of descriptors, the connection stays queued and poll returns at
// once; the pause keeps the loop from spinning.
constexpr std::chrono::milliseconds kPauseAfterFailure{20};
constexpr int kOn = 1;

ServerError cannotListen(const QString& reason)
{
    return {ServerError::Kind::Unavailable, QString("No se puede atender en esa dirección: %1.").arg(reason)};
}

// Null means plain HTTP and needs both names to be empty. With only one given, both files are
// still loaded, and a failure at any step gives the same refusal.
std::shared_ptr<SSL_CTX> tlsContext(const ListenOptions& options)
{
    if (options.certFile.isEmpty() && options.keyFile.isEmpty())
        return nullptr;

    const std::shared_ptr<SSL_CTX> tls(SSL_CTX_new(TLS_server_method()), &SSL_CTX_free);
    if (!tls || SSL_CTX_set_min_proto_version(tls.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate_chain_file(tls.get(), QFile::encodeName(options.certFile)) != 1 ||
        SSL_CTX_use_PrivateKey_file(tls.get(), QFile::encodeName(options.keyFile), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(tls.get()) != 1) {
        throw ServerError(ServerError::Kind::BadRequest,
                          QString("No se puede usar el certificado «%1» con la llave «%2».")
                              .arg(options.certFile, options.keyFile));
    }
    return tls;
}

bool isLoopback(const sockaddr* address)
{
    if (address->sa_family == AF_INET6)
        return IN6_IS_ADDR_LOOPBACK(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
    return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr) >> 24 == IN_LOOPBACKNET;
}

Descriptor listenOn(const QString& address, bool secure)
{
    // The slashes make QUrl read a host and port; "localhost:8080" alone would parse as a scheme
    // and a path. A missing port reads as -1, while 0 is accepted.
    const QUrl url("//" + address, QUrl::StrictMode);
    if (url.host().isEmpty() || url.port() < 0)
        throw cannotListen("debe tener la forma EQUIPO:PUERTO");

    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error =
            getaddrinfo(qPrintable(url.host()), QByteArray::number(url.port()), &wanted, &found))
        throw cannotListen(gai_strerror(error));
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> resolved(found, &freeaddrinfo);
    // Only the first address found is used, so the one tested here is the one bound below.
    if (!secure && !isLoopback(resolved->ai_addr))
        throw cannotListen("fuera de este equipo hace falta TLS; indique --cert y --key");

    // Non-blocking, because a client may leave between poll and accept4, which would then block
    // and miss `stop`.
    Descriptor listening(socket(resolved->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // A restart must not wait for the old connections to time out. Accepted sockets inherit TCP_NODELAY.
    if (!listening.isOpen() || setsockopt(listening.get(), SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn) != 0 ||
        setsockopt(listening.get(), IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn) != 0 ||
        bind(listening.get(), resolved->ai_addr, resolved->ai_addrlen) != 0 ||
        listen(listening.get(), SOMAXCONN) != 0)
        throw cannotListen(qt_error_string());
    return listening;
}

std::string addressOfPeer(const Descriptor& socket)
{
    sockaddr_storage storage{};
    auto* peer = reinterpret_cast<sockaddr*>(&storage);
    socklen_t size = sizeof storage;
    // Stays empty if either lookup fails.
    char address[NI_MAXHOST] = "";
    if (getpeername(socket.get(), peer, &size) == 0)
        getnameinfo(peer, size, address, sizeof address, nullptr, 0, NI_NUMERICHOST);
    return address;
}

struct Served {
    std::weak_ptr<Client> client; ///< Its thread owns it, so that the socket closes when that ends.
    std::future<void> thread;     ///< Waits for the thread when it is destroyed.
};

Served serve(Descriptor socket, SSL_CTX* tls, int stop, const Responder& respond)
{
    // Read before the socket is moved into the Client.
    std::string address = addressOfPeer(socket);
    std::shared_ptr<Client> client(new Client{std::move(socket), std::move(address)});
    // The exchange empties the lambda's own copy, so the Client dies and its socket closes when
    // serveConnection returns. Otherwise the future's shared state could keep it open until run()
    // removes the entry. `respond` is held by reference and must outlive the thread.
    return {client, std::async(std::launch::async, [=, &respond]() mutable {
                serveConnection(*std::exchange(client, nullptr), tls, stop, respond);
            })};
}

void dropOldestStranger(std::list<Served>& clients)
{
    for (Served& served : clients) {
        // The lock keeps the Client alive, so its descriptor cannot be closed and reused before
        // the shutdown.
        if (const auto client = served.client.lock(); client && !client->signedIn && !client->waiting) {
            // Wakes the thread out of its wait; the descriptor is still closed by its owner.
            shutdown(client->socket.get(), SHUT_RDWR);
            // Makes the next newcomer pick another client while this thread is ending.
            served.client.reset();
            return;
        }
    }
}

} // namespace

// m_tls is built before m_socket, whose initializer uses it; an unusable certificate therefore
// throws before any port is opened.
Listener::Listener(const ListenOptions& options)
    : m_address(options.address)
    , m_tls(tlsContext(options))
    , m_socket(listenOn(options.address, m_tls != nullptr))
{
}

QString Listener::url() const
{
    // Large enough for either family, and both keep the port in the same place.
    sockaddr_in6 bound{};
    socklen_t size = sizeof bound;
    // Asks the system for the port, since the address may have asked for port 0.
    getsockname(m_socket.get(), reinterpret_cast<sockaddr*>(&bound), &size);

    QUrl url((m_tls ? "https://" : "http://") + m_address);
    url.setPort(ntohs(bound.sin6_port));
    return url.toString();
}

void Listener::run(const Responder& respond, int stop)
{
    std::list<Served> clients;
    for (;;) {
        pollfd watched[] = {{.fd = m_socket.get(), .events = POLLIN}, {.fd = stop, .events = POLLIN}};
        // The result is not needed: revents starts at zero, so an interrupted poll leads to an
        // accept4 that fails without blocking, a pause and another turn.
        poll(watched, std::size(watched), -1);
        if (watched[1].revents != 0)
            break;

        Descriptor client(accept4(m_socket.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        // Destroying an entry waits for its thread, so only those already finished are removed
        // here.
        clients.remove_if([](const Served& served) {
            return served.thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        // With 896 clients listed, a newcomer displaces a stranger and is still served. With 960
        // it is not served, and its socket closes at the end of this turn.
        if (client.isOpen() && clients.size() >= kCrowded)
            dropOldestStranger(clients);
        try {
            if (!client.isOpen())
                std::this_thread::sleep_for(kPauseAfterFailure);
            else if (clients.size() < kConnectionLimit)
                clients.push_back(serve(std::move(client), m_tls.get(), stop, respond));
        } catch (const std::system_error& failure) {
            qWarning("No se pudo atender a un cliente: %s", failure.what());
        }
    }
    // Turns new clients away while the list's destructor waits for the remaining threads.
    shutdown(m_socket.get(), SHUT_RDWR);
}

} // namespace orvalt::server
