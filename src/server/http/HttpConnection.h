#pragma once

#include "server/http/Descriptor.h"
#include "server/http/Responder.h"

#include <openssl/types.h>

namespace orvalt::server {

/// Answers one client's requests until it leaves, idles too long or sends something unreadable, or until
/// `stop` becomes readable. `tls` is null for plain HTTP.
void serveConnection(Descriptor socket, SSL_CTX* tls, int stop, const Responder& respond);

} // namespace orvalt::server
