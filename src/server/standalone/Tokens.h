#pragma once

#include "server/standalone/Logins.h"

#include <QHash>
#include <QString>

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>

namespace orvalt::server {

/// The bearer tokens in force. Safe on many threads.
class Tokens {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::hours kLifetime{1};
    /// One more ends that user's oldest, so that no amount of logins fills the memory.
    static constexpr size_t kLimitPerUser = 1000;

    /// A new random token for the user.
    QByteArray issue(const Login& login, Clock::time_point now = Clock::now());

    /// Whose token this is, unless it is unknown or has expired.
    std::optional<Login> loginOf(QByteArrayView token, Clock::time_point now = Clock::now()) const;

private:
    struct Session {
        Login login;
        Clock::time_point end;
    };

    mutable std::mutex m_mutex;
    /// By the token's digest, so that the time a search takes tells nothing about a token.
    QHash<QByteArray, Session> m_sessions;
    QHash<QString, std::deque<QByteArray>> m_digestsOfUser; ///< Oldest first.
};

} // namespace orvalt::server
