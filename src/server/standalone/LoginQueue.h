#pragma once

#include <QSemaphore>

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace orvalt::server {

/// The logins that wait to be checked, a few at a time. No address can keep another's out. Safe on many
/// threads.
class LoginQueue {
public:
    /// A hash takes 64 MiB, so this is what bounds the memory under a flood of logins.
    static constexpr int kConcurrentChecks = 4;
    /// Each holds a connection. An address gets no more places than are left free, so half of them at most:
    /// enough for a whole office behind one router.
    static constexpr int kPlaces = 400;

    /// Runs the check in its turn. Throws at once if the address has no place left, or if the turn does not
    /// come in time.
    void run(const std::string& address, const std::function<void()>& check);

private:
    struct Line {
        int length = 0;
        QSemaphore head{kConcurrentChecks}; ///< Only these vie with the other addresses' logins.
    };

    Line& join(const std::string& address);
    void leave(const std::string& address);

    QSemaphore m_checkers{kConcurrentChecks};
    std::mutex m_mutex;
    int m_freePlaces = kPlaces;
    std::map<std::string, Line> m_lines;
};

} // namespace orvalt::server
