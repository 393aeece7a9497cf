#pragma once

#include "server/Database.h"

#include <QDeadlineTimer>

#include <optional>

struct sqlite3;

namespace orvalt::server {

/// Runs clients' command texts on a connection, within bounds that SQLite itself enforces. The
/// connection's other statements are not affected.
class SqliteSandbox {
public:
    /// The connection must not be used once the sandbox is gone.
    explicit SqliteSandbox(sqlite3* connection);
    Q_DISABLE_COPY_MOVE(SqliteSandbox)

    /// See Database::runCommandText().
    RowSet run(const protocol::Query& query);

private:
    static int authorize(void* self, int action, const char* table, const char* name, const char*,
                         const char*);
    static int isOverdue(void* self);

    sqlite3* m_connection;
    std::optional<QDeadlineTimer> m_deadline; ///< Set while a client's text runs.
};

} // namespace orvalt::server
