#pragma once

#include "server/http/Descriptor.h"
#include "server/http/Responder.h"

#include <openssl/types.h>

#include <memory>

namespace orvalt::server {

struct ListenOptions {
    QString address;  ///< "HOST:PORT"; port 0 takes any free one.
    QString certFile; ///< With keyFile, as PEM. Both empty: plain HTTP.
    QString keyFile;
};

/// Accepts clients and gives each a thread, so that nobody waits for another's idle connection.
class Listener {
public:
    /// Starts to listen. Throws if it cannot, or if plain HTTP is asked for beyond loopback.
    explicit Listener(const ListenOptions& options);

    /// Where clients reach it.
    QString url() const;

    /// Serves until the descriptor `stop` is readable, then lets the requests under way finish.
    void run(const Responder& respond, int stop);

private:
    QString m_address;
    std::shared_ptr<SSL_CTX> m_tls;
    Descriptor m_socket;
};

} // namespace orvalt::server
