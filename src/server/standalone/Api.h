#pragma once

#include "server/http/Responder.h"
#include "server/standalone/DatabasePool.h"
#include "server/standalone/Logins.h"
#include "server/standalone/Tokens.h"

namespace orvalt::server {

/// The routes of docs/protocol.md.
class Api {
public:
    Api(DatabasePool::Opener openDatabase, const QString& loginsFile);

    /// Turns every failure into an answer. Safe on many threads.
    protocol::wire::Answer answer(const Request& request);

private:
    std::string route(const Request& request);
    std::string logIn(std::string_view body);
    QString signedInUser(std::string_view authorization);

    DatabasePool m_pool;
    Logins m_logins;
    Tokens m_tokens;
};

} // namespace orvalt::server
