#pragma once

#include "protocol/Wire.h"

#include <functional>

namespace orvalt::server {

/// A POST, read to its end.
struct Request {
    std::string_view path;
    std::string_view authorization;
    std::string_view body;
};

/// Answers a request. Called on many threads at once.
using Responder = std::function<protocol::wire::Answer(const Request&)>;

} // namespace orvalt::server
