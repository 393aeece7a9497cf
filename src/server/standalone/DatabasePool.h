#pragma once

#include "server/Database.h"
#include "server/standalone/Shares.h"

#include <list>
#include <memory>
#include <mutex>
#include <vector>

namespace orvalt::server {

/// A bounded number of connections, opened on demand and lent for one request at a time.
class DatabasePool {
public:
    using Opener = std::function<std::unique_ptr<Database>()>;

    static constexpr int kSize = 8;
    static constexpr int kUserShare = 2;

    explicit DatabasePool(Opener open);

    /// Runs the work on a connection of its own, within the user's share. Throws if none becomes free in time
    /// or can be opened.
    void use(const QString& user, const std::function<void(Database&)>& work);

private:
    /// A connection that keeps its place, in the pool and in its user's share, until the database is done.
    struct Stuck {
        QSemaphoreReleaser share;
        QSemaphoreReleaser place;
        std::unique_ptr<Database> database;
    };

    std::unique_ptr<Database> take();
    void reclaimStuck();

    Opener m_open;
    QSemaphore m_free{kSize};
    Shares m_shares{kUserShare};
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Database>> m_idle;
    std::list<Stuck> m_stuck;
};

} // namespace orvalt::server
