#pragma once

#include "server/Database.h"

#include <QSemaphore>

#include <memory>
#include <mutex>
#include <vector>

namespace orvalt::server {

/// A bounded number of connections, opened on demand and lent for one request at a time.
class DatabasePool {
public:
    using Opener = std::function<std::unique_ptr<Database>()>;

    static constexpr int kSize = 8;

    explicit DatabasePool(Opener open);

    /// Runs the work on a connection of its own. Throws if none becomes free in time or can be opened.
    void use(const std::function<void(Database&)>& work);

private:
    std::unique_ptr<Database> take();
    void reclaimStuck();

    Opener m_open;
    QSemaphore m_free{kSize};
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Database>> m_idle;
    std::vector<std::unique_ptr<Database>> m_stuck; ///< Each still takes up its place in the pool.
};

} // namespace orvalt::server
