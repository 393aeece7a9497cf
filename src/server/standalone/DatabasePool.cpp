/*
 * Lends connections under two permits, one from the user's share and one from the pool. Returned
 * connections wait in a stack, and the last one back is tried first. A stuck one keeps both
 * permits until a later use() finds it done and drops it.
 */
#include "server/standalone/DatabasePool.h"

#include <QScopeGuard>

namespace orvalt::server {
namespace {

// Long enough to outlast a statement that runs into its time limit.
constexpr auto kWaitLimit = 2 * kStatementTimeLimit;

} // namespace

DatabasePool::DatabasePool(Opener open)
    : m_open(std::move(open))
{
}

void DatabasePool::use(const QString& user, const std::function<void(Database&)>& work)
{
    reclaimStuck();
    const QDeadlineTimer deadline(kWaitLimit);
    // The share comes first, so a user who waits for it holds no place that others need. Both
    // waits run against one deadline.
    QSemaphoreReleaser share = acquire(m_shares.of(user), 1, deadline);
    QSemaphoreReleaser place = acquire(m_free, 1, deadline);

    std::unique_ptr<Database> database = take();
    // Declared after the permits, so it runs before they are released and the next borrower finds
    // the connection idle. For a stuck one the permits move along and are not released here.
    const auto giveBack = qScopeGuard([&] {
        const std::scoped_lock lock(m_mutex);
        if (database->isStuck())
            m_stuck.push_back({std::move(share), std::move(place), std::move(database)});
        else
            m_idle.push_back(std::move(database));
    });
    work(*database);
}

void DatabasePool::reclaimStuck()
{
    const std::scoped_lock lock(m_mutex);
    m_stuck.remove_if([](const Stuck& stuck) { return !stuck.database->isStuck(); });
}

std::unique_ptr<Database> DatabasePool::take()
{
    {
        const std::scoped_lock lock(m_mutex);
        while (!m_idle.empty()) {
            std::unique_ptr<Database> database = std::move(m_idle.back());
            m_idle.pop_back();
            // After a restart of the database, none of them is.
            if (database->isUsable())
                return database;
        }
    }
    // Opened outside the lock, so a slow database does not hold up returns.
    return m_open();
}

} // namespace orvalt::server
