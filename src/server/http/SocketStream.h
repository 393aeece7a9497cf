#pragma once

#include "server/http/HeadCheck.h"

#include <QDeadlineTimer>
#include <httplib.h>

#include <array>
#include <optional>
#include <span>

namespace orvalt::server {

/// A client's socket, plain or under TLS, as httplib reads and writes it. httplib takes lines, headers
/// and chunks of any length at any pace; this stream bounds the bytes and the time of each request.
class SocketStream final : public httplib::Stream {
public:
    /// The socket is borrowed, and does not block. `tls` is null for plain HTTP. Reading ends once `stop` is
    /// readable.
    SocketStream(int socket, SSL_CTX* tls, int stop);

    /// Sleeps until a request begins, and starts its clock. False if none does in time, or on `stop`.
    bool awaitRequest(std::chrono::seconds patience);

    /// Lets this many more bytes be read. Beyond them, or where the check fails, the stream seems to end.
    void allow(size_t bytes, std::optional<HeadCheck> check = {});

    /// Sends what was written, in one piece. False if the client does not take it.
    bool flush();

    /// Gives the client time to read the last answer: closing with its bytes unread would reset the
    /// connection and discard that answer.
    void hangUp();

    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return m_socket; }

private:
    bool receive();
    bool awaitRetry(const QDeadlineTimer& deadline, int stop) const;
    bool await(short event, const QDeadlineTimer& deadline, int stop) const;

    int m_socket;
    int m_stop;
    std::unique_ptr<BIO, decltype(&BIO_free_all)> m_bio;
    QDeadlineTimer m_requestDeadline;
    size_t m_allowance = 0;
    std::optional<HeadCheck> m_check;
    std::array<char, 4096> m_received{};
    std::span<const char> m_unread;
    std::string m_unsent;
};

} // namespace orvalt::server
