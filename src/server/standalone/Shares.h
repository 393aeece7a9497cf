#pragma once

#include "protocol/ServerError.h"

#include <QDeadlineTimer>
#include <QSemaphore>

#include <map>
#include <mutex>

namespace orvalt::server {

/// Takes that many for as long as the result lives. Throws if they are not free by the deadline.
[[nodiscard]] inline QSemaphoreReleaser
acquire(QSemaphore& free, int count, const QDeadlineTimer& deadline,
        const char* refusal = "El servidor está ocupado. Inténtelo de nuevo.")
{
    if (!free.tryAcquire(count, static_cast<int>(deadline.remainingTime())))
        throw protocol::ServerError(protocol::ServerError::Kind::Unavailable, refusal);
    return QSemaphoreReleaser(free, count);
}

/// How much of something each user may hold at a time. Safe on many threads.
class Shares {
public:
    explicit Shares(int each)
        : m_each(each)
    {
    }

    QSemaphore& of(const QString& user)
    {
        const std::scoped_lock lock(m_mutex);
        return m_free.try_emplace(user, m_each).first->second;
    }

private:
    int m_each;
    std::mutex m_mutex;
    std::map<QString, QSemaphore> m_free;
};

} // namespace orvalt::server
