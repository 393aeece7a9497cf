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

void DatabasePool::use(const std::function<void(Database&)>& work)
{
    reclaimStuck();
    if (!m_free.tryAcquire(1, kWaitLimit.count()))
        throw ServerError(ServerError::Kind::Unavailable, "El servidor está ocupado. Inténtelo de nuevo.");
    QSemaphoreReleaser release(m_free);

    std::unique_ptr<Database> database = take();
    const auto giveBack = qScopeGuard([&] {
        const std::scoped_lock lock(m_mutex);
        if (database->isStuck()) {
            m_stuck.push_back(std::move(database));
            release.cancel();
        } else {
            m_idle.push_back(std::move(database));
        }
    });
    work(*database);
}

void DatabasePool::reclaimStuck()
{
    const std::scoped_lock lock(m_mutex);
    if (const size_t done = std::erase_if(m_stuck, [](const auto& database) { return !database->isStuck(); }))
        m_free.release(static_cast<int>(done));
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
    return m_open();
}

} // namespace orvalt::server
