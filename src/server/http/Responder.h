#pragma once

#include "protocol/Wire.h"

#include <QSemaphore>

#include <functional>

namespace orvalt::server {

/// A POST, read to its end.
struct Request {
    std::string_view path;
    std::string_view authorization;
    std::string_view body;
    std::string_view address; ///< The client's, without its port.
};

struct Reply {
    protocol::wire::Answer answer;
    QSemaphoreReleaser room; ///< Held until the answer has been sent, or given up.
};

/// Answers a request. Called on many threads at once.
using Responder = std::function<Reply(const Request&)>;

} // namespace orvalt::server
