#pragma once

#include "server/http/Descriptor.h"
#include "server/http/Responder.h"

#include <openssl/types.h>

#include <atomic>

namespace orvalt::server {

struct Client {
    Descriptor socket;
    std::string address;
    std::atomic<bool> signedIn = false; ///< Whether any of its requests has succeeded.
    std::atomic<bool> waiting = false;  ///< For the responder, which does not notice a closed socket.
};

/// Answers one client's requests until it leaves, idles too long or sends something unreadable, or until
/// `stop` becomes readable. `tls` is null for plain HTTP.
void serveConnection(Client& client, SSL_CTX* tls, int stop, const Responder& respond);

} // namespace orvalt::server
