#include "server/http/HttpConnection.h"

#include "server/http/SocketStream.h"

namespace orvalt::server {
namespace {

using protocol::ServerError;

constexpr size_t kHeadLimit = size_t{8} * 1024;
constexpr size_t kBodyLimit = size_t{64} * 1024;
constexpr std::chrono::seconds kStrangerPatience{30};
constexpr std::chrono::minutes kClerkPatience{15};
constexpr char kJson[] = "application/json";

/// Uses httplib to read and write HTTP, but not its connection loop, which wakes a hundred times a second
/// for each idle client and does not notice a request to stop.
class HttpConnection final : private httplib::Server {
public:
    HttpConnection(SocketStream& stream, Client& client, const Responder& respond)
        : m_stream(stream)
        , m_client(client)
    {
        set_payload_max_length(kBodyLimit);
        Post("/", [this, &respond](const httplib::Request& request, httplib::Response& response) {
            const std::string authorization = request.get_header_value("Authorization");
            m_client.waiting = true;
            auto [answer, room] = respond({m_path, authorization, request.body, m_client.address});
            m_client.waiting = false;
            m_room = std::move(room);
            response.status = answer.status;
            response.body = std::move(answer.body);
            response.set_header("Content-Type", kJson);
            m_lastStatus = answer.status;
            if (answer.status == 200)
                m_client.signedIn = true;
        });
        set_error_handler(httplib::Server::Handler(&explain));
        set_post_routing_handler(
            [this](const httplib::Request&, httplib::Response& response) { finishHead(response); });
    }

    void serve()
    {
        while (m_stream.awaitRequest(m_client.signedIn ? kClerkPatience : kStrangerPatience)) {
            m_lastStatus = 0;
            m_stream.allow(kHeadLimit, HeadCheck());
            bool clientLeaves = false;
            process_request(m_stream, false, clientLeaves,
                            [this](httplib::Request& request) { prepare(request); });
            const bool sent = m_stream.flush();
            m_room = {};
            if (!sent || clientLeaves || !staysOpen())
                break;
        }
        m_stream.hangUp();
    }

private:
    /// Runs between the head and the body.
    void prepare(httplib::Request& request)
    {
        // Routing is the responder's; httplib's would run a recursive regular expression over the path.
        m_path = std::exchange(request.path, std::string("/"));
        // The body is JSON whatever it claims to be, and is never inflated: a small one could unpack to any
        // size.
        for (const char* header : {"Content-Type", "Content-Encoding", "Accept-Encoding"})
            request.headers.erase(header);
        request.ranges.clear();
        m_chunked = request.has_header("Transfer-Encoding");
        if (!request.has_header("Content-Length") && !m_chunked)
            request.set_header("Content-Length", "0");
        m_stream.allow(kBodyLimit);
    }

    /// Gives a message to the refusals that httplib makes by itself.
    static void explain(const httplib::Request& request, httplib::Response& response)
    {
        if (!response.body.empty())
            return;
        if (response.status == 404 && request.method != "POST") {
            response.status = 405;
            response.set_header("Allow", "POST");
        }
        const ServerError failure(ServerError::Kind::BadRequest,
                                  response.status == 413 ? "La solicitud es demasiado grande."
                                                         : "El servidor no entiende la solicitud.");
        response.set_content(protocol::wire::encode(failure).body, kJson);
    }

    void finishHead(httplib::Response& response) const
    {
        // It would announce the limits of httplib's own loop.
        response.headers.erase("Keep-Alive");
        if (response.status == 401)
            response.set_header("WWW-Authenticate", "Bearer");
        if (!staysOpen() && !response.has_header("Connection"))
            response.set_header("Connection", "close");
    }

    /// After a request that was not read to its end, nobody knows where the next begins; and httplib takes a
    /// malformed chunk for that end. Someone who has not signed in holds no connection.
    bool staysOpen() const
    {
        return m_client.signedIn && !m_chunked && m_lastStatus != 0 && m_lastStatus != 401;
    }

    SocketStream& m_stream;
    Client& m_client;
    std::string m_path;
    bool m_chunked = false;
    QSemaphoreReleaser m_room;
    int m_lastStatus = 0; ///< The responder's; 0 if the request never reached it.
};

} // namespace

void serveConnection(Client& client, SSL_CTX* tls, int stop, const Responder& respond)
{
    SocketStream stream(client.socket.get(), tls, stop);
    HttpConnection(stream, client, respond).serve();
}

} // namespace orvalt::server
