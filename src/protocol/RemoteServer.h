#pragma once

#include "protocol/AppServer.h"

#include <memory>

namespace orvalt::protocol {

struct RemoteAddress {
    QString url;    ///< "https://host:port"; "http" is accepted on loopback only.
    QString caFile; ///< The authorities to trust, as PEM. Empty: the system's.
};

/// Signs in to an orvalt-server at once; throws ServerError if that fails. The session keeps one
/// connection, and connects and signs in again by itself after the server has restarted.
std::unique_ptr<AppServer> signIn(const RemoteAddress& address, const QString& user, const QString& password);

} // namespace orvalt::protocol
