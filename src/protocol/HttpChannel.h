#pragma once

#include "protocol/RemoteServer.h"
#include "protocol/Wire.h"

namespace httplib {
class ClientImpl;
}

namespace orvalt::protocol {

/// The client's one kept connection, made on first use and again whenever it was lost.
class HttpChannel {
public:
    /// Throws for an address that is malformed, or that would send a password across a network in the clear.
    explicit HttpChannel(const RemoteAddress& address);
    ~HttpChannel();
    Q_DISABLE_COPY_MOVE(HttpChannel)

    /// Blocks, with a time limit, until the server answers with whatever status; throws if it does not.
    /// The request may be sent twice, so it must do no harm to repeat it. `ifItArrived` ends the
    /// message of a failure after which the server may have the request.
    wire::Answer post(const std::string& path, const QString& token, const std::string& body,
                      QStringView ifItArrived = {});

private:
    QString m_url;
    std::unique_ptr<httplib::ClientImpl> m_client;
};

} // namespace orvalt::protocol
