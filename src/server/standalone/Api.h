#pragma once

#include "server/http/Responder.h"
#include "server/standalone/DatabasePool.h"
#include "server/standalone/LoginQueue.h"
#include "server/standalone/Logins.h"
#include "server/standalone/Tokens.h"

namespace orvalt::server {

/// The routes of docs/protocol.md.
class Api {
public:
    Api(DatabasePool::Opener openDatabase, const QString& loginsFile);

    /// Turns every failure into an answer. Safe on many threads.
    Reply answer(const Request& request);

private:
    std::string route(const Request& request, const QString& user);
    std::string logIn(const Request& request);
    QString signedInUser(std::string_view authorization);

    DatabasePool m_pool;
    Shares m_unsent; ///< Bytes of answers that a user has yet to read.
    LoginQueue m_loginQueue;
    Logins m_logins;
    Tokens m_tokens;
};

} // namespace orvalt::server
