/*
 * Issues random session tokens and finds the login behind one, storing digests in place of the
 * tokens. Under one mutex, issue keeps the session table and each user's queue of digests in step.
 */
#include "server/standalone/Tokens.h"

#include "server/standalone/Sodium.h"

#include <QCryptographicHash>

namespace orvalt::server {
namespace {

QByteArray digestOf(QByteArrayView token)
{
    return QCryptographicHash::hash(token, QCryptographicHash::Blake2s_256);
}

} // namespace

QByteArray Tokens::issue(const Login& login, Clock::time_point now)
{
    const QByteArray token = randomText();
    const std::scoped_lock lock(m_mutex);
    std::deque<QByteArray>& digests = m_digestsOfUser[login.user];
    // The front digest is the oldest, because new ones are appended. It must leave both
    // containers, or its session would outlive its place in the queue.
    if (digests.size() == kLimitPerUser) {
        m_sessions.remove(digests.front());
        digests.pop_front();
    }
    digests.push_back(digestOf(token));
    m_sessions.insert(digests.back(), {login, now + kLifetime});
    return token;
}

std::optional<Login> Tokens::loginOf(QByteArrayView token, Clock::time_point now) const
{
    const QByteArray digest = digestOf(token);
    const std::scoped_lock lock(m_mutex);
    const auto session = m_sessions.constFind(digest);
    if (session == m_sessions.constEnd() || now >= session->end)
        return std::nullopt;
    return session->login;
}

} // namespace orvalt::server
