/*
 * Gives httplib a byte stream over a plain or TLS socket, bounded by deadlines, a byte allowance
 * and the `stop` descriptor. For each request awaitRequest starts the clock and allow sets how
 * much may be read; read then hands out the receive buffer, while write only collects until flush.
 * Bytes beyond the current request stay in m_unread for the next.
 */
#include "server/http/SocketStream.h"

#include <poll.h>

namespace orvalt::server {
namespace {

constexpr std::chrono::seconds kTransferTimeLimit{15};
constexpr std::chrono::seconds kHangUpTimeLimit{2};
constexpr int kNeverStop = -1;

BIO* bioFor(int socket, SSL_CTX* tls)
{
    // BIO_NOCLOSE leaves the descriptor to its owner when the chain is freed.
    BIO* plain = BIO_new_socket(socket, BIO_NOCLOSE);
    // The handshake is made by the first read, within that request's time.
    return tls ? BIO_push(BIO_new_ssl(tls, 0), plain) : plain;
}

} // namespace

SocketStream::SocketStream(int socket, SSL_CTX* tls, int stop)
    : m_socket(socket)
    , m_stop(stop)
    , m_bio(bioFor(m_socket, tls), &BIO_free_all)
{
}

bool SocketStream::awaitRequest(std::chrono::seconds patience)
{
    // Bytes already taken from the socket, here or inside TLS, would not wake poll, so they are
    // looked for first.
    const bool begun =
        !m_unread.empty() || BIO_pending(m_bio.get()) > 0 || await(POLLIN, QDeadlineTimer(patience), m_stop);
    m_requestDeadline.setRemainingTime(kTransferTimeLimit);
    return begun;
}

void SocketStream::allow(size_t bytes, std::optional<HeadCheck> check)
{
    m_allowance = bytes;
    m_check = std::move(check);
}

bool SocketStream::flush()
{
    // Emptied even if sending fails, so that a part already sent is not sent again.
    const std::string bytes = std::exchange(m_unsent, {});
    const QDeadlineTimer deadline(kTransferTimeLimit);
    for (std::string_view rest = bytes; !rest.empty();) {
        size_t sent = 0;
        // An answer is delivered even while the server stops: it may acknowledge a post.
        if (BIO_write_ex(m_bio.get(), rest.data(), rest.size(), &sent))
            rest.remove_prefix(sent);
        else if (!awaitRetry(deadline, kNeverStop))
            return false;
    }
    return true;
}

void SocketStream::hangUp()
{
    BIO_ssl_shutdown(m_bio.get());
    shutdown(m_socket, SHUT_WR);
    const QDeadlineTimer deadline(kHangUpTimeLimit);
    // Reads on after the last answer, for two seconds at most: closing with unread bytes can reset
    // the connection and cost the client that answer.
    while (await(POLLIN, deadline, m_stop) && recv(m_socket, m_received.data(), m_received.size(), 0) > 0) {
    }
}

// Returns 0 when the allowance is spent or the check refuses, and -1 when receiving fails, runs
// out of time or is stopped.
ssize_t SocketStream::read(char* bytes, size_t size)
{
    if (m_allowance == 0)
        return 0;
    if (m_unread.empty() && !receive())
        return -1;

    // With room for 4096, 300 unread and an allowance of 100, it hands out 100. The check sees
    // exactly those bytes, never what follows them.
    const size_t count = std::min({size, m_unread.size(), m_allowance});
    if (m_check && !m_check->admits(m_unread.first(count))) {
        // Later reads also end at once, until allow is called again.
        m_allowance = 0;
        return 0;
    }
    std::copy_n(m_unread.begin(), count, bytes);
    m_unread = m_unread.subspan(count);
    m_allowance -= count;
    return static_cast<ssize_t>(count);
}

ssize_t SocketStream::write(const char* bytes, size_t size)
{
    m_unsent.append(bytes, size);
    return static_cast<ssize_t>(size);
}

bool SocketStream::receive()
{
    // The client may be waiting for a "100 Continue".
    if (!m_unsent.empty() && !flush())
        return false;

    size_t count = 0;
    while (!BIO_read_ex(m_bio.get(), m_received.data(), m_received.size(), &count)) {
        if (!awaitRetry(m_requestDeadline, m_stop))
            return false;
    }
    m_unread = {m_received.data(), count};
    return true;
}

bool SocketStream::awaitRetry(const QDeadlineTimer& deadline, int stop) const
{
    // Under TLS a read may have to write first, and the other way round.
    return BIO_should_retry(m_bio.get()) &&
           await(BIO_should_read(m_bio.get()) ? POLLIN : POLLOUT, deadline, stop);
}

bool SocketStream::await(short event, const QDeadlineTimer& deadline, int stop) const
{
    pollfd watched[] = {{.fd = m_socket, .events = event}, {.fd = stop, .events = POLLIN}};
    const int waitMs = static_cast<int>(deadline.remainingTime());
    // An expired deadline fails without polling, and `stop` wins even if the socket is ready. poll
    // ignores a negative descriptor, which is how kNeverStop works.
    return waitMs > 0 && poll(watched, std::size(watched), waitMs) > 0 && watched[1].revents == 0;
}

} // namespace orvalt::server
