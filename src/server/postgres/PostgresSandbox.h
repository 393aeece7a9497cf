#pragma once

#include "server/postgres/PostgresConnection.h"

namespace orvalt::server {

/// Runs a client's command text as one SELECT in a read-only transaction that is rolled back. Which
/// tables and functions it may use is settled by the role's rights: see db/postgresql-role.sql.
RowSet runInSandbox(PostgresConnection& connection, const protocol::Query& query);

} // namespace orvalt::server
