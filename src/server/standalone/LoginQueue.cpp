/*
 * Passes each login through three gates: a place in its address's line, the head of that line, and
 * a checker shared by all addresses. A line exists only while it has members.
 */
#include "server/standalone/LoginQueue.h"

#include "server/standalone/Shares.h"

#include <QScopeGuard>

namespace orvalt::server {
namespace {

// Long enough for a full line, and shorter than a client's patience.
constexpr std::chrono::seconds kWaitLimit{15};

constexpr char kTooMany[] = "Hay demasiados inicios de sesión a la vez. Inténtelo de nuevo.";

} // namespace

void LoginQueue::run(const std::string& address, const std::function<void()>& check)
{
    // The map never moves its lines, so the reference holds until leave(). The guard is declared
    // before the permits and thus runs last, when the line's semaphore is no longer in use.
    Line& line = join(address);
    const auto place = qScopeGuard([&] { leave(address); });

    const QDeadlineTimer deadline(kWaitLimit);
    const QSemaphoreReleaser head = acquire(line.head, 1, deadline, kTooMany);
    const QSemaphoreReleaser checker = acquire(m_checkers, 1, deadline, kTooMany);
    check();
}

LoginQueue::Line& LoginQueue::join(const std::string& address)
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_lines.find(address);
    // With 400 places free, a lone address reaches 200 logins with 200 places left, and the next
    // is refused.
    if ((found == m_lines.end() ? 0 : found->second.length) >= m_freePlaces)
        throw protocol::ServerError(protocol::ServerError::Kind::Unavailable, kTooMany);

    --m_freePlaces;
    Line& line = m_lines[address];
    ++line.length;
    return line;
}

void LoginQueue::leave(const std::string& address)
{
    const std::scoped_lock lock(m_mutex);
    ++m_freePlaces;
    if (--m_lines[address].length == 0)
        m_lines.erase(address);
}

} // namespace orvalt::server
