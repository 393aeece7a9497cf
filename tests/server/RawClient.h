#pragma once

#include "protocol/Wire.h"
#include "support/servers/ServerProcess.h"

#include <netinet/in.h>

namespace orvalt::test {

/// A connection that sends whatever bytes it is given, which no HTTP library would.
class RawClient {
public:
    /// It comes from the address 127.0.0.`machine`.
    explicit RawClient(const ServerProcess& process, int machine = 1)
        : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const timeval patience{.tv_sec = kPatienceMs / 1000};
        setsockopt(m_socket.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const sockaddr_in address{AF_INET, htons(process.port()), {htonl(INADDR_LOOPBACK)}};
        const sockaddr_in own{AF_INET, 0, {htonl(INADDR_LOOPBACK - 1 + machine)}};
        if (bind(m_socket.get(), reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0 ||
            connect(m_socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("Cannot connect to the server");
    }

    /// The bytes of a POST. `headers` are whole lines.
    static QByteArray request(const QByteArray& path, const QByteArray& headers, const QByteArray& body)
    {
        return "POST " + path + " HTTP/1.1\r\n" + headers +
               "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

    static QByteArray login(const QString& user, const QString& password)
    {
        return request("/v1/login", {}, encode(protocol::wire::Credentials{user, password}).c_str());
    }

    void send(const QByteArray& bytes)
    {
        ::send(m_socket.get(), bytes.constData(), bytes.size(), MSG_NOSIGNAL);
    }

    /// The next answer; its status is 0 if the server hung up instead.
    protocol::wire::Answer receive()
    {
        QByteArray head;
        for (char byte = 0; !head.endsWith("\r\n\r\n"); head += byte) {
            if (recv(m_socket.get(), &byte, 1, 0) != 1)
                return {.status = 0};
        }
        const QByteArray length = "Content-Length: ";
        std::string body(std::stoul(head.mid(head.indexOf(length) + length.size()).toStdString()), '\0');
        recv(m_socket.get(), body.data(), body.size(), MSG_WAITALL);
        return {head.split(' ').at(1).toInt(), body};
    }

    protocol::wire::Answer exchange(const QByteArray& bytes)
    {
        send(bytes);
        return receive();
    }

private:
    server::Descriptor m_socket;
};

/// Signs in, and gives the header line that carries the token.
inline QByteArray authorizationFor(const ServerProcess& process)
{
    const auto answer =
        RawClient(process).exchange(RawClient::login(ServerProcess::user(), process.password()));
    return "Authorization: Bearer " + protocol::wire::decodeGrant(answer.body).token.toUtf8() + "\r\n";
}

} // namespace orvalt::test
